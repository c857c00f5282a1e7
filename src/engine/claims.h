#pragma once

struct TablePlay;

// Pongs of the latest discard by the computer seats, in chains: each seat asked sees the discard
// the seat before it may just have made.
void ClaimPongs(TablePlay& p);
// Exposed kong of the latest discard by a computer seat.
void DeclareExposedKong(TablePlay& p, int seat);
