#include "view/hand_view.h"

#include "view/form.h"

#include <algorithm>

#include "view/view_ops.h"

constexpr int kHandSlots = 14;

namespace {
// A full side strip ends above the player's meld row, where a kong's fourth tile stands.
constexpr double kSideStripTop = 1410;

// Cut a strip of backs to n tiles, size first, then centre it on its side of the table.
void SizeSideStrip(Control& strip, int n) {
  SetSize(strip, strip.Width, n * 391.5 + 279);
  strip.Move(strip.Left, (14 - n) * 411.43 / 2 + kSideStripTop);
}

void SizeTopStrip(Control& strip, int n) {
  SetSize(strip, n * 393.5, strip.Height);
  strip.Move((14 - n) * 393.5 / 2 + 3924, strip.Top);
}

int TilesHeld(const Table& t, int seat) { return TileCount(t.Hand[static_cast<std::size_t>(seat)]); }
}  // namespace

void RedrawOwnHand(Form& form, const Table& t) {
  const std::string_view hand = t.Hand[0];
  Area slots = form.OwnHand();
  for (int k = 0; k < kHandSlots; ++k) {
    const std::string_view tile = hand.substr(std::min(hand.size(), static_cast<std::size_t>(2 * k)), 2);
    const char suit = tile.empty() ? '\0' : tile.front();
    if (tile.size() == 2 && (suit == '1' || suit == '3' || suit == '5')) SetPicture(slots, k, TilePicture(tile, ""));
    SetVisible(slots, k, !tile.empty());
  }
}

void SizeBackStrips(Form& form, const Table& t) {
  SizeSideStrip(form.leftBacks, TilesHeld(t, 3));
  SizeSideStrip(form.rightBacks, TilesHeld(t, 1));
  SizeTopStrip(form.topBacks, TilesHeld(t, 2));
}

void HideDrawnWallTile(Form& form, const Table& t) { SetVisible(form.WallTiles(), t.WallPos - 53, false); }
