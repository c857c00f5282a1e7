#include "view/meld_view.h"

#include <algorithm>

#include "core/game.h"
#include "view/view_ops.h"

namespace {
// The picture set of each seat's melds: upright for the human row, lying for the sides.
constexpr std::string_view kMeldFaceSet[4] = {"0", "2", "3", "4"};

bool IsSeat(int PF) { return PF >= 0 && PF <= 3; }

// Fills slots first..last of meld n (slot 4n - 4 + offset) with the seat's picture of tile.
void FillMeld(Game& g, int PF, std::string_view tile, int n, int firstOffset, int lastOffset) {
  const TilePictureName picture = TilePicture(tile, kMeldFaceSet[PF]);
  for (int offset = firstOffset; offset <= lastOffset; ++offset) {
    FillSlot(g.form.MeldArea(PF), 4 * n - 4 + offset, picture);
  }
}

// The last meld of the seat recorded with the tile PFZi, or 0.
int MatchingMeld(const Game& g, int PF, std::string_view PFZi) {
  const int n = std::min(MeldCount(g, PF), 4);
  int match = 0;
  for (int m = 1; m <= n; ++m) {
    if (g.MeldRow[static_cast<std::size_t>(PF)][static_cast<std::size_t>(m)] == PFZi) match = m;
  }
  return match;
}
}  // namespace

void PengPaiV(Game& g, int PF) {
  if (IsSeat(PF)) FillMeld(g, PF, g.LastDiscard, MeldCount(g, PF), 0, 2);
}

void GangPaiV(Game& g, int PF) {
  if (IsSeat(PF)) FillMeld(g, PF, g.LastDiscard, MeldCount(g, PF), 0, 3);
}

void GangPaiMoV(Game& g, int PF, std::string_view PFZi) {
  if (!IsSeat(PF)) return;
  if (MeldCount(g, PF) == 0) SetMeldCount(g, PF, 1);
  FillMeld(g, PF, PFZi, MeldCount(g, PF), 0, 3);
}

void GangPaiMoV1(Game& g, int PF, std::string_view PFZi) {
  if (!IsSeat(PF)) return;
  const int j = MatchingMeld(g, PF, PFZi);
  if (j == 0 || IsVisible(g.form.MeldArea(PF), 4 * j - 1)) return;
  FillMeld(g, PF, PFZi, j, 3, 3);
}
