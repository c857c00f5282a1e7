#include "rules/kong_rules.h"

#include <algorithm>

#include "core/hand_ops.h"
#include "core/table.h"

namespace {
// Asked after every draw: looks for each meld's tile in the hand rather than each tile in the melds.
bool HoldsPongTile(const Table& t, int seat) {
  const SeatHand& hand = t.Hand[static_cast<std::size_t>(seat)];
  const SeatMelds& melds = t.Melds[static_cast<std::size_t>(seat)];
  for (int m = 0; m < std::min(melds.count, 4); ++m) {
    if (HoldsCopies(hand, melds.melds[static_cast<std::size_t>(m)].tile, 1)) return true;
  }
  return false;
}
}  // namespace

bool CanDeclareOwnKong(const Table& t, int seat) {
  const SeatHand& hand = t.Hand[static_cast<std::size_t>(seat)];
  if (!IsDueToDiscard(hand.size())) return false;
  return FindFourOfAKind(hand) > 0 || HoldsPongTile(t, seat);
}
