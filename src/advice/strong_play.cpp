#include "advice/strong_play.h"

#include "advice/hint.h"
#include "advice/seat_view.h"
#include "core/game.h"
#include "rules/discard_choice.h"

namespace {
// Self-play weighs thousands of discards: fewer play-outs per candidate keep it to minutes.
constexpr int kSelfPlayPlayouts = 32;
constexpr float kSeedScale = 16777216.0F;
}  // namespace

int StrongDiscardPosition(Game& g, int seat) {
  const SeatView view = ViewAtTable(g, seat);
  const auto seed = static_cast<std::uint64_t>(g.random.Next() * kSeedScale);
  const int kind = SuggestedDiscard(view, seed, g.autoPlay ? kSelfPlayPlayouts : HintSearch::kPlayoutsPerCandidate);
  const std::string_view hand = g.Hand[static_cast<std::size_t>(seat)];
  for (int i = 1; kind >= 0 && i <= TileCount(hand); ++i) {
    if (TileAt(hand, i) == KindCode(kind)) return i;
  }
  return chupai(hand, g.random);
}

int DiscardPosition(Game& g, int seat) {
  if (g.strongSeats[static_cast<std::size_t>(seat & 3)]) return StrongDiscardPosition(g, seat);
  return chupai(g.Hand[static_cast<std::size_t>(seat)], g.random);
}
