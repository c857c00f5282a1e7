#include "view/meld_view.h"

#include <algorithm>

#include "core/game.h"
#include "view/view_ops.h"

namespace {
// The picture set of each seat's melds: upright for the human row, lying for the sides.
constexpr std::string_view kMeldFaceSet[4] = {"0", "2", "3", "4"};

bool IsSeat(int seat) { return seat >= 0 && seat <= 3; }

// Fills slots first..last of meld n (slot 4n - 4 + offset) with the seat's picture of tile.
void FillMeld(Game& g, int seat, std::string_view tile, int n, int firstOffset, int lastOffset) {
  const TilePictureName picture = TilePicture(tile, kMeldFaceSet[seat]);
  for (int offset = firstOffset; offset <= lastOffset; ++offset) {
    FillSlot(g.form.MeldArea(seat), 4 * n - 4 + offset, picture);
  }
}

// The last meld of the seat recorded with the tile kongTile, or 0.
int MatchingMeld(const Game& g, int seat, std::string_view kongTile) {
  const int n = std::min(MeldCount(g, seat), 4);
  int match = 0;
  for (int m = 1; m <= n; ++m) {
    if (g.MeldRow[static_cast<std::size_t>(seat)][static_cast<std::size_t>(m)] == kongTile) match = m;
  }
  return match;
}
}  // namespace

void ShowPongMeld(Game& g, int seat) {
  if (IsSeat(seat)) FillMeld(g, seat, g.LastDiscard, MeldCount(g, seat), 0, 2);
}

void ShowExposedKongMeld(Game& g, int seat) {
  if (IsSeat(seat)) FillMeld(g, seat, g.LastDiscard, MeldCount(g, seat), 0, 3);
}

void ShowConcealedKongMeld(Game& g, int seat, std::string_view kongTile) {
  if (!IsSeat(seat)) return;
  if (MeldCount(g, seat) == 0) SetMeldCount(g, seat, 1);
  FillMeld(g, seat, kongTile, MeldCount(g, seat), 0, 3);
}

void ShowAddedKongMeld(Game& g, int seat, std::string_view kongTile) {
  if (!IsSeat(seat)) return;
  const int j = MatchingMeld(g, seat, kongTile);
  if (j == 0 || IsVisible(g.form.MeldArea(seat), 4 * j - 1)) return;
  FillMeld(g, seat, kongTile, j, 3, 3);
}
