#include "view/wall_layout.h"

#include "view/form.h"
#include "view/view_ops.h"

namespace {
constexpr int kTop = 109;  // Tops follow the Lefts in WallSlotPos
// The near row stands clear of the player's melds below it.
constexpr double kNearRowTop = 6780;

void PlaceStack(WallSlotPositions& positions, int evenSlot, double left, double evenTop, double oddTop) {
  for (int slot : {evenSlot, evenSlot + 1}) positions[static_cast<std::size_t>(slot)] = left;
  positions[static_cast<std::size_t>(evenSlot + kTop)] = evenTop;
  positions[static_cast<std::size_t>(evenSlot + 1 + kTop)] = oddTop;
}

// A stack on a side row lies across, one on the near or far row stands upright; a slot on neither
// keeps its picture. Most slots show the same picture as in the hand before, so only a change is
// written.
void WallPicture(Area wall, int k, double left, double top) {
  std::string_view picture;
  if (left < 3030 || left > 9470) picture = "bmp/heng.bmp";
  if (top <= 2600 || top >= kNearRowTop) picture = "bmp/shu.bmp";
  const Control* slot = Slot(wall, k);
  if (!picture.empty() && slot != nullptr && slot->Picture != picture) SetPicture(wall, k, picture);
}
}  // namespace

void ComputeWallSlotPositions(WallSlotPositions& positions) {
  for (int j = 0; j <= 12; ++j) PlaceStack(positions, 2 * j, 4600 + 286.73 * (12 - j), kNearRowTop, kNearRowTop + 120);
  for (int j = 0; j <= 13; ++j) PlaceStack(positions, 26 + 2 * j, 3000, 3350 + 239.61 * (13 - j), 3450 + 239.61 * (13 - j));
  for (int j = 0; j <= 12; ++j) PlaceStack(positions, 54 + 2 * j, 4600 + 286.73 * j, 2380, 2500);
  for (int j = 0; j <= 13; ++j) PlaceStack(positions, 80 + 2 * j, 9500, 3350 + 239.61 * j, 3450 + 239.61 * j);
}

void LayOutWallPictures(Form& form, const WallSlotPositions& positions, int breakDie) {
  Area wall = form.WallTiles();
  ZOrderStack stacking(wall);
  for (int k = 0; k < 56; ++k) {
    int p = 52 + k + 2 * breakDie;
    if (p > 107) p -= 108;
    const double left = positions[static_cast<std::size_t>(p)];
    const double top = positions[static_cast<std::size_t>(p + kTop)];
    MoveTo(wall, k, left, top);
    WallPicture(wall, k, left, top);
    if (k % 2 == 0) {
      stacking.Place(k, ZOrderPosition::Front);
      if (left <= 3030) stacking.Place(k, ZOrderPosition::Back);
    }
    SetVisible(wall, k, true);
  }
}
