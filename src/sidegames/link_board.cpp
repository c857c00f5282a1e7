/*
 * Deals the link board, takes matching pairs off it and moves the remaining tiles when no pair can
 * be taken. All three functions work on one LinkState, which DealLinkBoard must fill first. The
 * search in ReshuffleWhenStuck overwrites the turn points a take has left, so the path of a taken
 * pair has to be read before that call.
 */
#include "sidegames/link_board.h"

#include <algorithm>
#include <vector>

#include "core/random.h"
#include "core/wall.h"
#include "sidegames/link_path.h"

void DealLinkBoard(LinkState& s, Random& random) {
  ShuffleTiles(s.LinkTiles, random);
  for (auto& column : s.LinkBoard) column.fill(kLinkEmpty);
  for (int i = 0; i < kLinkTiles; ++i) s.Board(LinkCellOf(i)) = s.LinkTiles[static_cast<std::size_t>(i)];
  s.LinkPairsCleared = 0;
}

LinkPairVerdict TakeLinkPair(LinkState& s, int first, int second) {
  if (!IsLinkTileIndex(first) || !IsLinkTileIndex(second) || first == second) return LinkPairVerdict::NoPair;
  TileCode& a = s.Board(LinkCellOf(first));
  TileCode& b = s.Board(LinkCellOf(second));
  // Two cleared cells also "match"; only real tiles make a pair.
  if (a == kLinkEmpty || b == kLinkEmpty) return LinkPairVerdict::EmptyCell;
  if (a != b) return LinkPairVerdict::Different;
  // Asked last because a join overwrites the turn points; a refused pick leaves the earlier ones
  // in place.
  if (IsLine(s, first, second) <= 0) return LinkPairVerdict::NoPath;
  a = kLinkEmpty;
  b = kLinkEmpty;
  ++s.LinkPairsCleared;
  return LinkPairVerdict::Taken;
}

// A few tries always find a pair in play, and the board stays as dealt where none could.
bool ReshuffleWhenStuck(LinkState& s, Random& random) {
  if (s.LinkPairsCleared >= kLinkPairs || FindLinkPair(s).first >= 0) return false;
  std::vector<int> held;
  for (int i = 0; i < kLinkTiles; ++i) {
    if (!s.IsEmpty(LinkCellOf(i))) held.push_back(i);
  }
  constexpr int kTries = 64;
  for (int attempt = 0; attempt < kTries && FindLinkPair(s).first < 0; ++attempt) {
    // Only occupied cells trade codes, so cleared cells and the pair count stay as they were.
    for (std::size_t k = held.size(); k > 1; --k) {
      // The min keeps j in range should the float product round up to k.
      const auto j = std::min(static_cast<std::size_t>(random.Next() * static_cast<float>(k)), k - 1);
      std::swap(s.Board(LinkCellOf(held[k - 1])), s.Board(LinkCellOf(held[j])));
    }
  }
  return true;
}
