#include "view/hand_view.h"

#include <algorithm>

#include "advice/advice.h"
#include "core/game.h"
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

int TilesHeld(const Game& g, int seat) { return TileCount(g.Hand[static_cast<std::size_t>(seat)]); }
}  // namespace

void RedrawOwnHand(Game& g) {
  const std::string_view hand = g.Hand[0];
  Area slots = g.form.OwnHand();
  for (int k = 0; k < kHandSlots; ++k) {
    const std::string_view tile = hand.substr(std::min(hand.size(), static_cast<std::size_t>(2 * k)), 2);
    const char suit = tile.empty() ? '\0' : tile.front();
    if (tile.size() == 2 && (suit == '1' || suit == '3' || suit == '5')) SetPicture(slots, k, TilePicture(tile, ""));
    SetVisible(slots, k, !tile.empty());
  }
  RefreshAdvice(g);
}

void OnHandRedrawTick(Game& g) {
  RedrawOwnHand(g);
  SizeSideStrip(g.form.leftBacks, TilesHeld(g, 3));
  SizeSideStrip(g.form.rightBacks, TilesHeld(g, 1));
  SizeTopStrip(g.form.topBacks, TilesHeld(g, 2));
  HideDrawnWallTile(g);
}

void HideDrawnWallTile(Game& g) { SetVisible(g.form.WallTiles(), g.WallPos - 53, false); }
