/*
 * Supplies the ordered 108-tile deck, its shuffles and two threshold draws. Both shuffles read one
 * constant deck and differ only in where they write. A draw takes the first limit it does not
 * exceed.
 */
#include "core/wall.h"

#include "core/shuffle.h"
#include "core/table.h"
#include "core/tiles.h"

namespace {
constexpr std::array<TileCode, 108> kFreshTileSet = [] {
  std::array<TileCode, 108> deck{};
  std::size_t i = 0;
  for (int suit = 0; suit < 3; ++suit) {
    for (int copy = 0; copy < 4; ++copy) {
      // The slot is suit * 36 + copy * 9 + rank, so "11" stands at 0, 9, 18 and 27.
      for (int rank = 0; rank < 9; ++rank) deck[i++] = kTileKinds[static_cast<std::size_t>(suit * 9 + rank)];
    }
  }
  return deck;
}();
}  // namespace

std::array<TileCode, 108> FreshTileSet() { return kFreshTileSet; }

void ShuffleTiles(std::array<TileCode, 108>& out, Random& random) {
  ShuffleDeck<TileCode>(kFreshTileSet, out, random, 108.0F);
}

// Straight into the wall's slots, without a copy of the deck or of the shuffled tiles.
void ShuffleWall(Table& t, Random& random) {
  ShuffleDeck<TileCode>(kFreshTileSet, std::span(t.Wall).first<108>(), random, 108.0F);
}

int SeatFromDraw(float r) {
  if (r <= 0.25F) return 0;
  if (r <= 0.5F) return 1;
  if (r <= 0.75F) return 2;
  return 3;
}

int BreakDieFromDraw(float r) {
  static constexpr float kThresholds[] = {0.15F, 0.3F, 0.45F, 0.6F, 0.75F};
  int die = 1;
  for (float threshold : kThresholds) {
    // A draw of 0.5 passes three limits and stops at 0.6, giving 4.
    if (r <= threshold) return die;
    ++die;
  }
  return 6;
}
