/*
 * Lays the shuffled wall out into four sorted hands of thirteen and sets the counters from which
 * drawing goes on. Between hands PrepareNextHand must run first, as it leaves CurrentSeat one
 * short of the starter for DealHand to raise.
 */
#include "engine/deal.h"

#include <algorithm>
#include <array>
#include <span>

#include "core/random.h"
#include "core/table.h"
#include "core/wall.h"
#include "scoring/settlement.h"

namespace {
constexpr int kFirstUndealtSlot = 52;
// The 108 slots less 4 x 13 dealt, so 52 to 107 remain.
constexpr int kUndealtTiles = 56;

void DealHands(Table& t) {
  const auto slots = [&t](std::size_t first, std::size_t count) { return std::span<const TileCode>(t.Wall).subspan(first, count); };
  t.Hand[0].assignSorted(slots(0, 13));
  t.Hand[1].assignSorted(slots(14, 13));
  t.Hand[2].assignSorted(slots(27, 13));
  // Seat 3's thirteenth tile lies apart from its twelve.
  std::array<TileCode, 13> third{};
  const auto twelve = slots(40, 12);
  std::copy(twelve.begin(), twelve.end(), third.begin());
  third[12] = t.Wall[13];
  t.Hand[3].assignSorted(third);
}
}  // namespace

void DealHand(Table& t, Random& random) {
  t.CurrentSeat = (t.CurrentSeat + 1) % 4;
  t.KongDraws = 0;
  DealHands(t);
  t.WallPos = kFirstUndealtSlot;
  t.WallLeft = kUndealtTiles;
  t.LastDiscard = "00";
  t.BreakDie = BreakDieFromDraw(random.Next());
  t.Phase = HandPhase::SeatTurn;
}

void PrepareNextHand(Table& t, Random& random) {
  t.Phase = HandPhase::Dealing;
  // The seat before the deal raises it by one.
  t.CurrentSeat = NextStartingSeat(t.LastSettlement, SeatFromDraw(random.Next()));
  t.LastDiscard = "00";
  t.Melds = {};
  // The seat draw above is spent whatever the settlement says, so a seeded generator keeps its
  // sequence.
  ShuffleWall(t, random);
}
