/*
 * Records each seat's melds and kongs and adds up the tiles a seat can see. Callers number melds
 * from 1 while the array starts at 0. A seat's count may pass the four melds stored, so code that
 * reads the array caps it at four.
 */
#include "core/table.h"

#include <algorithm>

std::string_view MeldTile(const Table& t, int seat, int m) {
  const SeatMelds& melds = t.Melds[static_cast<std::size_t>(seat)];
  if (m < 1 || m > std::min(melds.count, 4)) return {};
  return melds.melds[static_cast<std::size_t>(m - 1)].tile.view();
}

int MeldOf(const Table& t, int seat, std::string_view tile) {
  int match = 0;
  for (int m = 1; m <= 4; ++m) {
    // An absent meld comes back empty, so without this guard an empty tile would match it.
    if (!tile.empty() && MeldTile(t, seat, m) == tile) match = m;
  }
  return match;
}

void RecordMeld(Table& t, int seat, std::string_view tile, int tiles) {
  SeatMelds& melds = t.Melds[static_cast<std::size_t>(seat)];
  ++melds.count;
  // A fifth meld still raises the count but is not stored.
  if (melds.count <= 4) melds.melds[static_cast<std::size_t>(melds.count - 1)] = {TileCode(tile), static_cast<std::uint8_t>(tiles)};
}

void CountKong(Table& t, int seat) {
  ++t.Melds[static_cast<std::size_t>(seat)].kongs;
  ++t.Stats.kongs;
}

TileCounts SeenBy(const Table& t, int seat) {
  TileCounts discards{};
  // With no discards and none landed this is -1, and the loop below does not run.
  const int landed = std::min(t.DiscardCount - (t.LatestDiscardLanded ? 0 : 1), static_cast<int>(t.Discards.size()));
  for (int d = 0; d < landed; ++d) {
    const int kind = KindIndex(t.Discards[static_cast<std::size_t>(d)].view());
    if (kind >= 0) ++discards[static_cast<std::size_t>(kind)];
  }
  TileCounts melds{};
  for (const SeatMelds& seatMelds : t.Melds) {
    for (int m = 0; m < std::min(seatMelds.count, 4); ++m) {
      const Meld& meld = seatMelds.melds[static_cast<std::size_t>(m)];
      const int kind = KindIndex(meld.tile.view());
      if (kind >= 0) melds[static_cast<std::size_t>(kind)] = static_cast<std::uint8_t>(melds[static_cast<std::size_t>(kind)] + meld.tiles);
    }
  }
  TileCounts seen = CountTiles(t.Hand[static_cast<std::size_t>(seat)]);
  for (std::size_t k = 0; k < seen.size(); ++k) {
    // A claimed discard is in both counts: a pong with its claimed tile gives 3 + 1 - 1 = 3.
    const int claimed = melds[k] > 0 && discards[k] > 0 ? 1 : 0;
    seen[k] = static_cast<std::uint8_t>(seen[k] + discards[k] + melds[k] - claimed);
  }
  return seen;
}
