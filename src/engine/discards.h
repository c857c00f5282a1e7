#pragma once
#include "engine/question.h"
#include "engine/step.h"

struct TablePlay;

// The seat gives up the tile at `position` (from 1) of its hand: it becomes the latest discard,
// lies among the others, and the table pauses over it.
Step<> LayDiscard(TablePlay& p, int seat, int position);
// The same without its pauses, which the caller makes.
void LayDiscardNow(TablePlay& p, int seat, int position);
// The tile an answer discards: at the place the rule chose, else the first copy the seat holds;
// 0 when the seat holds none.
int DiscardPosition(const Table& t, int seat, const Answer& a);
// A computer seat's discard, chosen by its rule.
Step<> ComputerDiscard(TablePlay& p, int seat);
