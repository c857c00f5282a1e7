#include "engine/kong_win_check.h"

#include <array>

#include "core/tiles.h"
#include "engine/hand_waits.h"
#include "engine/offers.h"
#include "engine/person_moves.h"
#include "engine/settle.h"
#include "engine/table_play.h"
#include "rules/win_test.h"

namespace {
bool TakesPartInSelfDrawCheck(const Table& t, int s) {
  const std::size_t len = t.Hand[static_cast<std::size_t>(s)].size();
  return (len == 28 && t.LastDrawer == s) || len == 4 || len == 10 || len == 16 || len == 22;
}

// People other than the maker found winning, bit s for seat s, to be asked afterwards.
unsigned Offer(TablePlay& p, int seat, int maker) {
  if (seat != maker) return 1U << seat;
  OfferWin(p, seat);
  return 0;
}

unsigned SelfDrawnCheck(TablePlay& p, int maker) {
  Table& t = p.table;
  unsigned people = 0;
  for (int s = 0; s < 4 && !IsSettled(t); ++s) {
    if (!TakesPartInSelfDrawCheck(t, s) || CountedIsWinningHand(t, t.Hand[static_cast<std::size_t>(s)]) != 1) continue;
    if (IsPerson(t, s)) {
      people |= Offer(p, s, maker);
    } else if (p.seats.takesOwnWin(t, s)) {
      SettleSelfDraw(p, s);
    }
  }
  return people;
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

unsigned DiscardWinCheck(TablePlay& p, int maker) {
  Table& t = p.table;
  // Every result is taken before any is acted on.
  std::array<int, 4> wins{};
  for (std::size_t s = 0; s < 4; ++s) {
    if (IsWaiting(t.Hand[s].size())) wins[s] = CountedIsWinningHandWith(t, t.Hand[s], t.LastDiscard);
  }
  unsigned people = 0;
  for (int s : DiscardWinOrder(t.LastDiscarder)) {
    if (s < 0 || IsSettled(t) || wins[static_cast<std::size_t>(s)] <= 0) continue;
    if (IsPerson(t, s)) {
      people |= Offer(p, s, maker);
    } else if (p.seats.takesClaim(t, s, ClaimStage::Win)) {
      // The rule weighs the tile afresh: a win it declined when the tile was thrown may be taken now.
      SettleDiscardWin(p, s, t.LastDiscarder);
    }
  }
  return people;
}
}  // namespace

Step<> CheckWinsAfterKong(TablePlay& p, int maker) {
  if (IsSettled(p.table)) co_return;
  unsigned people = SelfDrawnCheck(p, maker);
  if (IsSettled(p.table)) co_return;
  people |= DiscardWinCheck(p, maker);
  for (int s = 0; s < 4 && !IsSettled(p.table); ++s) {
    if ((people >> s & 1U) == 0) continue;
    OfferWin(p, s);
    co_await AwaitPerson(p, s);
  }
}
