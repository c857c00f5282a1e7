#pragma once
#include <cstdint>

#include "advice/seat_view.h"

// The rest of a hand played out fast on tile counts after the viewing seat gives up one tile:
// the tiles it cannot see dealt at random to the other hands and the wall, every seat then
// playing the computer seats' rule (draw, win, kong, discard by ChooseDiscard, claims in table order).
// Returns the viewing seat's result in the game's scoring units (positive: it gains).
int PlayOut(const SeatView& view, int discardKind, std::uint64_t seed);
