#include "core/wall.h"

#include "core/game.h"
#include "core/shuffle.h"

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

void ShuffleWall(Game& g) {
  std::array<TileCode, 108> tiles{};
  ShuffleTiles(tiles, g.random);
  std::copy(tiles.begin(), tiles.end(), g.Wall.begin());
}
