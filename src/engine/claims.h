#pragma once
#include "engine/step.h"

struct TablePlay;

// Pongs of the latest discard by the computer seats, in chains: each seat asked sees the discard
// the seat before it may just have made.
Step<> ClaimPongs(TablePlay& p);
// Exposed kong of the latest discard by a computer seat.
Step<> DeclareExposedKong(TablePlay& p, int seat);
