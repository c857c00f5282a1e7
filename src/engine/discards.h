#pragma once

struct TablePlay;

// The seat gives up the tile at `position` (from 1) of its hand: it becomes the latest discard,
// lies among the others, and the table pauses over it.
void LayDiscard(TablePlay& p, int seat, int position);
// A computer seat's discard, chosen by its rule.
void ComputerDiscard(TablePlay& p, int seat);
