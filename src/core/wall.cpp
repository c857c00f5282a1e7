#include "core/wall.h"

#include "core/shuffle.h"
#include "core/table.h"
#include "core/tiles.h"

std::array<TileCode, 108> FreshTileSet() {
  static constexpr std::array<TileCode, 108> kDeck = [] {
    std::array<TileCode, 108> deck{};
    std::size_t i = 0;
    for (int suit = 0; suit < 3; ++suit) {
      for (int copy = 0; copy < 4; ++copy) {
        for (int rank = 0; rank < 9; ++rank) deck[i++] = kTileKinds[static_cast<std::size_t>(suit * 9 + rank)];
      }
    }
    return deck;
  }();
  return kDeck;
}

void ShuffleTiles(std::array<TileCode, 108>& out, Random& random) {
  const auto deck = FreshTileSet();
  ShuffleDeck<TileCode>(deck, out, random, 108.0F);
}

void ShuffleWall(Table& t, Random& random) {
  std::array<TileCode, 108> tiles{};
  ShuffleTiles(tiles, random);
  std::copy(tiles.begin(), tiles.end(), t.Wall.begin());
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
    if (r <= threshold) return die;
    ++die;
  }
  return 6;
}
