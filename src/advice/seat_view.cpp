/*
 * Gathers what one seat can know, from a lone typed hand or from a table in play. Both ways record
 * the seat's own tiles and every seat's concealed count, then derive the unseen copies from those
 * in sight.
 */
#include "advice/seat_view.h"

#include <algorithm>

#include "core/table.h"
#include "core/tiles.h"

namespace {
constexpr int kDealtHand = 13;

TileCounts Unseen(const TileCounts& seen) {
  TileCounts unseen{};
  // Capped at zero, because 4 minus a larger count would wrap round in the unsigned byte.
  for (std::size_t k = 0; k < unseen.size(); ++k) unseen[k] = static_cast<std::uint8_t>(seen[k] >= 4 ? 0 : 4 - seen[k]);
  return unseen;
}
}  // namespace

SeatView ViewOfLoneHand(std::string_view hand, int seat) {
  SeatView view;
  view.seat = seat;
  view.hand = hand;
  view.held.fill(kDealtHand);
  view.held[static_cast<std::size_t>(seat)] = TileCount(hand);
  view.unseen = Unseen(CountTiles(hand));
  return view;
}

SeatView ViewAtTable(const Table& t, int seat) {
  SeatView view;
  view.seat = seat;
  view.hand = t.Hand[static_cast<std::size_t>(seat)].tiles();
  for (int s = 0; s < 4; ++s) {
    const auto i = static_cast<std::size_t>(s);
    view.held[i] = TileCount(t.Hand[i]);
    view.kongs[i] = KongCount(t, s);
    for (int m = 1; m <= std::min(MeldCount(t, s), 4); ++m) {
      const int kind = KindIndex(MeldTile(t, s, m));
      // A negative kind must be skipped, since shifting by it is undefined.
      if (kind >= 0) view.melded[i] |= 1U << kind;
    }
  }
  view.unseen = Unseen(SeenBy(t, seat));
  return view;
}
