#include "rules/kong_win_check.h"

#include <array>

#include "advice/strong_play.h"
#include "core/game.h"
#include "core/tiles.h"
#include "engine/offers.h"
#include "rules/win_test.h"
#include "scoring/settlement.h"

namespace {
// The human seat's win is only offered; the player answers through the buttons.
void OfferHumanWin(Game& g) {
  OfferWin(g);
  g.AwaitingPlayer = 1;
}

bool TakesPartInSelfDrawCheck(const Game& g, int s) {
  const std::size_t len = g.Hand[static_cast<std::size_t>(s)].size();
  return (len == 28 && g.LastDrawer == s) || len == 4 || len == 10 || len == 16 || len == 22;
}

void SelfDrawnCheck(Game& g) {
  for (int s = 0; s < 4 && g.HandOver != 1; ++s) {
    if (!TakesPartInSelfDrawCheck(g, s) || CountedIsWinningHand(g, g.Hand[static_cast<std::size_t>(s)]) != 1) continue;
    if (s == 0) {
      OfferHumanWin(g);
    } else {
      SettleSelfDraw(g, s);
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

void DiscardWinCheck(Game& g) {
  // Every result is taken before any is acted on.
  std::array<int, 4> wins{};
  for (std::size_t s = 0; s < 4; ++s) {
    if (IsWaiting(g.Hand[s].size())) wins[s] = CountedIsWinningHandWith(g, g.Hand[s], g.LastDiscard);
  }
  for (int s : DiscardWinOrder(g.LastDiscarder)) {
    if (s < 0 || g.HandOver == 1 || wins[static_cast<std::size_t>(s)] <= 0) continue;
    if (s == 0) {
      OfferHumanWin(g);
    } else if (SeatTakesClaim(g, s, ClaimStage::Win)) {
      // A win the seat's rule declined when the tile was thrown stays declined.
      SettleDiscardWin(g, s, g.LastDiscarder);
    }
  }
}
}  // namespace

void CheckWinsAfterKong(Game& g) {
  if (g.HandOver == 1) return;
  SelfDrawnCheck(g);
  if (g.HandOver == 1) return;
  DiscardWinCheck(g);
}
