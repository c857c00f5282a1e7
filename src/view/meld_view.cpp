/*
 * Draws melds into a seat's picture area, where meld n owns four consecutive slots. The
 * single-meld functions take the meld's number from the table, so the meld must be recorded first.
 * ShowAllMelds works from the recorded melds alone.
 */
#include "view/meld_view.h"

#include <algorithm>

#include "view/form.h"
#include "view/view_ops.h"

namespace {
// The picture set of each seat's melds: upright for the human row, lying for the sides.
constexpr std::string_view kMeldFaceSet[4] = {"0", "2", "3", "4"};

// Guards the index into kMeldFaceSet; the single-meld functions draw nothing for a seat outside 0
// to 3.
bool IsSeat(int seat) { return seat >= 0 && seat <= 3; }

// Fills slots first..last of meld n (slot 4n - 4 + offset) with the seat's picture of tile.
void FillMeld(Form& form, int seat, std::string_view tile, int n, int firstOffset, int lastOffset) {
  const TilePictureName picture = TilePicture(tile, kMeldFaceSet[seat]);
  for (int offset = firstOffset; offset <= lastOffset; ++offset) {
    // Meld 2 fills slots 4 to 6 as a pong and 4 to 7 as a kong.
    FillSlot(form.MeldArea(seat), 4 * n - 4 + offset, picture);
  }
}
}  // namespace

void ShowPongMeld(Form& form, const Table& t, int seat) {
  if (IsSeat(seat)) FillMeld(form, seat, t.LastDiscard, MeldCount(t, seat), 0, 2);
}

void ShowExposedKongMeld(Form& form, const Table& t, int seat) {
  if (IsSeat(seat)) FillMeld(form, seat, t.LastDiscard, MeldCount(t, seat), 0, 3);
}

void ShowConcealedKongMeld(Form& form, const Table& t, int seat, std::string_view kongTile) {
  if (IsSeat(seat)) FillMeld(form, seat, kongTile, MeldCount(t, seat), 0, 3);
}

void ShowAddedKongMeld(Form& form, const Table& t, int seat, std::string_view kongTile) {
  if (!IsSeat(seat)) return;
  const int j = MeldOf(t, seat, kongTile);
  // Nothing to draw without a matching meld, or when its fourth slot (7 for meld 2) already shows.
  if (j == 0 || IsVisible(form.MeldArea(seat), 4 * j - 1)) return;
  FillMeld(form, seat, kongTile, j, 3, 3);
}

void ShowAllMelds(Form& form, const Table& t) {
  for (int seat = 0; seat < 4; ++seat) {
    const SeatMelds& melds = t.Melds[static_cast<std::size_t>(seat)];
    for (int m = 1; m <= std::min(melds.count, 4); ++m) {
      const Meld& meld = melds.melds[static_cast<std::size_t>(m - 1)];
      // Offsets count from 0: three tiles end at 2, four at 3.
      if (meld.tiles >= 3) FillMeld(form, seat, meld.tile, m, 0, meld.tiles - 1);
    }
  }
}
