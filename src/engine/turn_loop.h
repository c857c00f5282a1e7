#pragma once
#include "engine/step.h"

struct TablePlay;

// One hand from the first draw to the settlement and its last pause.
Step<> PlayHand(TablePlay& p);
// The rest of a hand from the seat's discard of the tile at `position` on.
Step<> PlayHandAfterDiscard(TablePlay& p, int seat, int position);
