/*
 * Counts win tests in the table's statistics and checks cheaply whether a tile has a near
 * neighbour.
 */
#include "core/seat_hand.h"
#include "core/table.h"
#include "rules/win_test.h"

int CountedIsWinningHand(Table& t, std::string_view sortedHand) {
  ++t.Stats.winTests;
  return IsWinningHand(sortedHand);
}

bool MayCompleteWith(std::string_view hand, std::string_view tile) {
  if (tile.size() != 2) return true;
  const int value = TileValue(tile[0], tile[1]);
  for (std::size_t i = 0; i + 1 < hand.size(); i += 2) {
    const int gap = TileValue(hand[i], hand[i + 1]) - value;
    // Two is the furthest apart that tiles of one run can be.
    if (gap >= -2 && gap <= 2) return true;
  }
  return false;
}
