#pragma once
#include "engine/question.h"
#include "engine/seat_choices.h"

// The rule's answer for a person: the claims it is offered (when the rule answers, the table
// offers only those the rule takes), an own win, an own kong the rule takes, in that order, else
// the discard it chooses, else a pass.
Answer AnswerByRule(SeatChoices& rule, const Table& t, const Question& q);
