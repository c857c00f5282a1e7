#include "advice/seat_view.h"

#include <algorithm>

#include "core/game.h"
#include "core/tiles.h"

namespace {
constexpr int kDealtHand = 13;

// The kind a tile picture shows ("bmp/" + suit letter + set + rank + ".bmp"), or -1.
int KindOfPicture(std::string_view picture) {
  constexpr std::string_view kFolder = "bmp/";
  constexpr std::string_view kSuffix = ".bmp";
  if (!picture.starts_with(kFolder) || !picture.ends_with(kSuffix) || picture.size() < 11) return -1;
  const char letter = picture[kFolder.size()];
  const char rank = picture[picture.size() - kSuffix.size() - 1];
  const char suit = letter == 't' ? '1' : letter == 'd' ? '3' : letter == 'w' ? '5' : '0';
  const char code[2] = {suit, rank};
  return KindIndex(std::string_view(code, 2));
}

void CountPictures(Area area, TileCounts& counts) {
  for (const Control& c : area) {
    const int kind = c.Visible ? KindOfPicture(c.Picture) : -1;
    if (kind >= 0) ++counts[static_cast<std::size_t>(kind)];
  }
}

TileCounts Unseen(const TileCounts& seen) {
  TileCounts unseen{};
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

TileCounts SeenBy(const Game& g, int seat) {
  Form& form = const_cast<Form&>(g.form);  // the areas are read, never written
  TileCounts discards{};
  CountPictures(form.Discards(), discards);
  TileCounts melds{};
  for (int s = 0; s < 4; ++s) CountPictures(form.MeldArea(s), melds);
  TileCounts seen = CountTiles(g.Hand[static_cast<std::size_t>(seat)]);
  for (std::size_t k = 0; k < seen.size(); ++k) {
    // A kind is melded by one seat at most; a meld of a discard leaves that discard in the pool.
    const int claimed = melds[k] > 0 && discards[k] > 0 ? 1 : 0;
    seen[k] = static_cast<std::uint8_t>(seen[k] + discards[k] + melds[k] - claimed);
  }
  return seen;
}

SeatView ViewAtTable(const Game& g, int seat) {
  SeatView view;
  view.seat = seat;
  view.hand = g.Hand[static_cast<std::size_t>(seat)].tiles();
  for (int s = 0; s < 4; ++s) {
    const auto i = static_cast<std::size_t>(s);
    view.held[i] = TileCount(g.Hand[i]);
    view.kongs[i] = KongCount(g, s);
    for (int m = 1; m <= std::min(MeldCount(g, s), 4); ++m) {
      const int kind = KindIndex(g.MeldRow[i][static_cast<std::size_t>(m)].view());
      if (kind >= 0) view.melded[i] |= 1U << kind;
    }
  }
  view.unseen = Unseen(SeenBy(g, seat));
  return view;
}
