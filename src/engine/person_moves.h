#pragma once
#include "engine/question.h"
#include "engine/step.h"

struct Table;
struct TablePlay;

// What the table asks a person at `seat` as it stands: the offer and, on the person's own turn,
// the discard.
Question PersonQuestion(const Table& t, int seat);
// The person has answered: nothing is offered and no discard is due, or the hand is over.
bool PersonHasAnswered(const Table& t);
// Asks the person at `seat` until they have answered; each answer acts only as the table allows
// and otherwise changes nothing. Taking every win, kong and pong offered, then a discard, is the
// rule's way of answering for a person.
Step<> AwaitPerson(TablePlay& p, int seat);
