#include "advice/waits.h"

#include "advice/tile_counts.h"
#include "core/hand_ops.h"
#include "core/sort.h"
#include "core/tiles.h"
#include "rules/win_test.h"

std::vector<std::string_view> WaitingTiles(std::string_view hand) {
  std::vector<std::string_view> waits;
  if (!IsWaiting(hand.size())) return waits;
  for (std::string_view tile : kTileKinds) {
    // The win test would take a fifth copy; the set has four.
    if (HoldsCopies(hand, tile, 4)) continue;
    if (MayCompleteWith(hand, tile) && HuPaiF(WithTileSorted(hand, tile)) > 0) waits.push_back(tile);
  }
  return waits;
}

bool WaitsLine(std::string_view typedHand, std::string& line, std::string& error) {
  const auto hand = ReadTypedHand(typedHand, error);
  if (!hand) return false;
  if (!IsWaiting(hand->size())) {
    error = "a hand one tile short of a win has 1, 4, 7, 10 or 13 tiles";
    return false;
  }
  line = "waits:";
  const std::vector<std::string_view> waits = WaitingTiles(*hand);
  if (waits.empty()) line += " none";
  for (std::string_view tile : waits) {
    line += ' ';
    line += tile;
  }
  return true;
}
