#include "engine/deal.h"

#include <array>

#include "core/random.h"
#include "core/table.h"
#include "core/wall.h"
#include "scoring/settlement.h"

namespace {
constexpr int kFirstUndealtSlot = 52;
constexpr int kUndealtTiles = 56;

void DealHands(Table& t) {
  std::array<HandString, 4> dealt{};
  auto deal = [&](int seat, int first, int last) {
    for (int slot = first; slot <= last; ++slot) dealt[static_cast<std::size_t>(seat)].append(t.Wall[static_cast<std::size_t>(slot)]);
  };
  deal(0, 0, 12);
  deal(1, 14, 26);
  deal(2, 27, 39);
  deal(3, 40, 51);
  deal(3, 13, 13);
  for (std::size_t seat = 0; seat < 4; ++seat) t.Hand[seat].assignSorted(dealt[seat]);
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
  ShuffleWall(t, random);
}
