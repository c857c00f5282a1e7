#pragma once
#include <algorithm>
#include <string_view>

#include "core/table.h"
#include "core/tile_counts.h"

// What a seat holds, as the asserts of the moves that change it read it.

// Its concealed tiles and three for each meld: 13 while it waits, 14 while it is due to discard.
inline int HeldTiles(const Table& t, int seat) {
  return TileCount(t.Hand[static_cast<std::size_t>(seat)]) + 3 * MeldCount(t, seat);
}

// Its copies of the tile's kind, in its hand and face up in its melds.
inline int SeatCopies(const Table& t, int seat, std::string_view tile) {
  const int kind = KindIndex(tile);
  if (kind < 0) return 0;
  int copies = CountTiles(t.Hand[static_cast<std::size_t>(seat)])[static_cast<std::size_t>(kind)];
  const SeatMelds& melds = t.Melds[static_cast<std::size_t>(seat)];
  for (int m = 0; m < std::min(melds.count, 4); ++m) {
    const Meld& meld = melds.melds[static_cast<std::size_t>(m)];
    if (meld.tile.view() == tile) copies += meld.tiles;
  }
  return copies;
}
