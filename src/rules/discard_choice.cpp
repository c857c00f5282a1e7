#include "rules/discard_choice.h"

#include <bit>

#include "core/random.h"
#include "core/seat_hand.h"
#include "core/tiles.h"

namespace {
// A tile more than two ranks from a neighbour cannot join it in a run.
constexpr int kCloseGap = 2;
}  // namespace

int ChooseDiscard(std::string_view sortedHand, Random& random) {
  const int n = TileCount(sortedHand);
  if (n == 2) return random.Next() > 0.5F ? 1 : 2;
  const auto v = [&](int i) { return TileValueAt(sortedHand, i); };
  if (v(2) - v(1) > kCloseGap) return 1;
  if (v(n) - v(n - 1) != 0) return n;
  for (int i = 1; i <= n - 2; ++i) {
    if (v(i + 1) - v(i) > kCloseGap && v(i + 2) - v(i + 1) > kCloseGap) return i + 1;
  }
  return 1;
}

// The same rules on the held-tile masks: a tile stands apart when it is single and no tile lies
// within two ranks of it.
int ChooseDiscard(const SeatHand& hand, Random& random) {
  const int n = TileCount(hand);
  if (!hand.ordered() || n <= 2) return ChooseDiscard(hand.view(), random);
  const std::uint64_t held = hand.held();
  const std::uint64_t single = held & ~hand.pairs();
  const std::uint64_t closeAbove = held >> 1 | held >> 2;
  const std::uint64_t closeBelow = held << 1 | held << 2;
  const int lowest = std::countr_zero(held);
  if (((single & ~closeAbove) >> lowest & 1U) != 0) return 1;
  if ((single >> (63 - std::countl_zero(held)) & 1U) != 0) return n;
  // Neither end tile stands apart now, so the lowest tile apart is one between them.
  const std::uint64_t apart = single & ~closeAbove & ~closeBelow;
  return apart == 0 ? 1 : hand.tilesBelow(CountedTileOf(std::countr_zero(apart))) + 1;
}
