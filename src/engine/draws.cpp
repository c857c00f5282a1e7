#include "engine/draws.h"

#include "core/game.h"
#include "core/hand_ops.h"
#include "rules/win_test.h"
#include "scoring/settlement.h"
#include "view/hand_view.h"
#include "view/view_ops.h"

namespace {
constexpr int kFirstWallSlot = 52;
constexpr int kLastWallSlot = 107;

bool IsTaken(const TileCode& slot) { return slot.empty() || slot == kUsedMark; }

// A slot an ordinary draw can still reach: ordinary draws never mark the slots they take, so
// everything below WallPos is gone.
bool IsUndrawn(const Game& g, int slot) {
  return slot >= g.WallPos && slot >= kFirstWallSlot && slot <= kLastWallSlot &&
         !IsTaken(g.Wall[static_cast<std::size_t>(slot)]);
}

int FirstUndrawnSlot(const Game& g) {
  for (int slot = g.WallPos; slot <= kLastWallSlot; ++slot) {
    if (IsUndrawn(g, slot)) return slot;
  }
  return -1;
}

bool CompletesHand(Game& g, int f) { return CountedIsWinningHand(g, g.Hand[static_cast<std::size_t>(f)]) > 0; }

void TakeTile(Game& g, int f, int slot) {
  const TileCode tile = g.Wall[static_cast<std::size_t>(slot)];
  AddTile(g.Hand[static_cast<std::size_t>(f)], tile);
  g.LastDrawn = tile;
  g.LastDrawer = f;
  g.WallLeft -= 1;
  ++g.stats.draws;
}
}  // namespace

int ReplacementSlot(int kongDraw) {
  if (kongDraw >= 1 && kongDraw <= 10) return ReplacementSlots[kongDraw];
  // Past the list, the same pattern goes on inward: top then bottom of the next stack.
  const int stack = (kongDraw - 1) / 2;
  return 106 - 2 * stack + (kongDraw - 1) % 2;
}

void DrawTile(Game& g, int f) {
  if (g.HandOver == 1 || f < 0 || f > 3) return;
  auto slotAt = [&g](int pos) { return pos >= 0 && pos <= 108 ? g.Wall[static_cast<std::size_t>(pos)] : TileCode{}; };
  if (slotAt(g.WallPos).empty()) return SettleDrawnHand(g);
  if (slotAt(g.WallPos) == kUsedMark) {
    g.WallPos += 1;
    if (IsTaken(slotAt(g.WallPos))) return SettleDrawnHand(g);
  }
  TakeTile(g, f, g.WallPos);
  g.WallPos += 1;
  // Hidden here as well as by the redraw timer, which a settlement below stops first.
  HideDrawnWallTile(g);
  if (f == 0) return;
  if (CompletesHand(g, f)) return SettleSelfDraw(g, f);
  if (g.WallLeft < 0) SettleDrawnHand(g);
}

void DrawReplacementTile(Game& g, int f) {
  if (g.HandOver == 1 || f < 0 || f > 3) return;
  g.KongDraws += 1;
  int slot = ReplacementSlot(g.KongDraws);
  // Near the end of the wall an ordinary draw may already have taken the slot: take the last
  // undrawn tile instead, never the same tile twice.
  if (!IsUndrawn(g, slot)) slot = FirstUndrawnSlot(g);
  if (slot < 0) return SettleDrawnHand(g);
  SetVisible(g.form.WallTiles(), slot - kFirstWallSlot, false);
  TakeTile(g, f, slot);
  g.Wall[static_cast<std::size_t>(slot)] = kUsedMark;
  if (CompletesHand(g, f)) return SettleSelfDraw(g, f);
  if (g.WallLeft == 0) SettleDrawnHand(g);
}
