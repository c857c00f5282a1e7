#pragma once
#include <cstdint>

#include "advice/seat_view.h"

// The rest of a hand played out by the table's own engine after the viewing seat gives up one
// tile: the tiles it cannot see dealt at random to the other hands and the wall, the viewing
// seat going on by the strong rule with what it sees, the others by the classic rule.
// Returns the viewing seat's result in the game's scoring units (positive: it gains).
int PlayOut(const SeatView& view, int discardKind, std::uint64_t seed);
