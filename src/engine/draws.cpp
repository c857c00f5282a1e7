#include "engine/draws.h"

#include <cassert>

#include "core/hand_ops.h"
#include "engine/seat_tiles.h"
#include "engine/settle.h"
#include "engine/table_play.h"
#include "rules/win_test.h"

namespace {
constexpr int kFirstWallSlot = 52;
constexpr int kLastWallSlot = 107;

bool IsTaken(const TileCode& slot) { return slot.empty() || slot == kUsedMark; }

// A slot an ordinary draw can still reach: ordinary draws never mark the slots they take, so
// everything below WallPos is gone.
bool IsUndrawn(const Table& t, int slot) {
  return slot >= t.WallPos && slot >= kFirstWallSlot && slot <= kLastWallSlot &&
         !IsTaken(t.Wall[static_cast<std::size_t>(slot)]);
}

int FirstUndrawnSlot(const Table& t) {
  for (int slot = t.WallPos; slot <= kLastWallSlot; ++slot) {
    if (IsUndrawn(t, slot)) return slot;
  }
  return -1;
}

bool CompletesHand(Table& t, int seat) { return CountedIsWinningHand(t, t.Hand[static_cast<std::size_t>(seat)]) > 0; }

void TakeTile(Table& t, int seat, int slot) {
  const TileCode tile = t.Wall[static_cast<std::size_t>(slot)];
  AddTile(t.Hand[static_cast<std::size_t>(seat)], tile);
  // A fifth copy would be a tile dealt twice.
  assert(SeatCopies(t, seat, tile) <= 4);
  t.LastDrawn = tile;
  t.LastDrawer = seat;
  t.WallLeft -= 1;
  ++t.Stats.draws;
}

bool IsSeat(int seat) { return seat >= 0 && seat <= 3; }
}  // namespace

int ReplacementSlot(int kongDraw) {
  if (kongDraw >= 1 && kongDraw <= 10) return ReplacementSlots[kongDraw];
  // Past the list, the same pattern goes on inward: top then bottom of the next stack.
  const int stack = (kongDraw - 1) / 2;
  return 106 - 2 * stack + (kongDraw - 1) % 2;
}

void DrawTile(TablePlay& p, int seat) {
  Table& t = p.table;
  if (IsSettled(t) || !IsSeat(seat)) return;
  auto slotAt = [&t](int pos) { return pos >= 0 && pos <= 108 ? t.Wall[static_cast<std::size_t>(pos)] : TileCode{}; };
  if (slotAt(t.WallPos).empty()) return SettleDrawnHand(p);
  if (slotAt(t.WallPos) == kUsedMark) {
    t.WallPos += 1;
    if (IsTaken(slotAt(t.WallPos))) return SettleDrawnHand(p);
  }
  TakeTile(t, seat, t.WallPos);
  t.WallPos += 1;
  p.events.drew(t, seat);
  // A person is offered the win on the turn.
  if (IsPerson(t, seat)) return;
  if (CompletesHand(t, seat) && p.seats.takesOwnWin(t, seat)) return SettleSelfDraw(p, seat);
  if (t.WallLeft < 0) SettleDrawnHand(p);
}

void DrawReplacementTile(TablePlay& p, int seat) {
  Table& t = p.table;
  if (IsSettled(t) || !IsSeat(seat)) return;
  t.KongDraws += 1;
  int slot = ReplacementSlot(t.KongDraws);
  // Near the end of the wall an ordinary draw may already have taken the slot: take the last
  // undrawn tile instead, never the same tile twice.
  if (!IsUndrawn(t, slot)) slot = FirstUndrawnSlot(t);
  if (slot < 0) return SettleDrawnHand(p);
  TakeTile(t, seat, slot);
  t.Wall[static_cast<std::size_t>(slot)] = kUsedMark;
  p.events.drewReplacement(t, seat, slot);
  // A replacement tile that completes the hand wins at once, a person's too.
  if (CompletesHand(t, seat) && (IsPerson(t, seat) || p.seats.takesOwnWin(t, seat))) return SettleSelfDraw(p, seat);
  if (t.WallLeft == 0) SettleDrawnHand(p);
}
