#include "engine/kong_win_check.h"

#include <array>

#include "core/tiles.h"
#include "engine/offers.h"
#include "engine/settle.h"
#include "engine/table_play.h"
#include "rules/win_test.h"

namespace {
bool TakesPartInSelfDrawCheck(const Table& t, int s) {
  const std::size_t len = t.Hand[static_cast<std::size_t>(s)].size();
  return (len == 28 && t.LastDrawer == s) || len == 4 || len == 10 || len == 16 || len == 22;
}

void SelfDrawnCheck(TablePlay& p) {
  Table& t = p.table;
  for (int s = 0; s < 4 && !IsSettled(t); ++s) {
    if (!TakesPartInSelfDrawCheck(t, s) || CountedIsWinningHand(t, t.Hand[static_cast<std::size_t>(s)]) != 1) continue;
    if (s == 0) {
      OfferWin(p);
    } else if (p.seats.takesOwnWin(t, s)) {
      SettleSelfDraw(p, s);
    }
  }
}

// Seats that may win on a discard, in the order they are served; none for an unknown discarder.
std::array<int, 3> DiscardWinOrder(int d) {
  switch (d) {
    case 0: return {1, 2, 3};
    case 1: return {0, 2, 3};
    case 2: return {0, 1, 3};
    case 3: return {0, 1, 2};
    default: return {-1, -1, -1};
  }
}

void DiscardWinCheck(TablePlay& p) {
  Table& t = p.table;
  // Every result is taken before any is acted on.
  std::array<int, 4> wins{};
  for (std::size_t s = 0; s < 4; ++s) {
    if (IsWaiting(t.Hand[s].size())) wins[s] = CountedIsWinningHandWith(t, t.Hand[s], t.LastDiscard);
  }
  for (int s : DiscardWinOrder(t.LastDiscarder)) {
    if (s < 0 || IsSettled(t) || wins[static_cast<std::size_t>(s)] <= 0) continue;
    if (s == 0) {
      OfferWin(p);
    } else if (p.seats.takesClaim(t, s, ClaimStage::Win)) {
      // A win the seat's rule declined when the tile was thrown stays declined.
      SettleDiscardWin(p, s, t.LastDiscarder);
    }
  }
}
}  // namespace

void CheckWinsAfterKong(TablePlay& p) {
  if (IsSettled(p.table)) return;
  SelfDrawnCheck(p);
  if (IsSettled(p.table)) return;
  DiscardWinCheck(p);
}
