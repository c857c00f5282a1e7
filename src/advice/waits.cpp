/*
 * Finds the tiles that complete a hand and words them for the command line. WaitsLine checks the
 * text and the size before it calls WaitingTiles, so an empty list there means that no tile
 * completes the hand, not that its size was wrong.
 */
#include "advice/waits.h"

#include "core/tile_counts.h"
#include "advice/tile_efficiency.h"
#include "core/tiles.h"

std::vector<std::string_view> WaitingTiles(std::string_view hand) {
  std::vector<std::string_view> waits;
  if (!IsWaiting(hand.size())) return waits;
  ForEachCompletingKind(CountTiles(hand), [&waits](int kind) { waits.push_back(KindCode(kind)); });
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
