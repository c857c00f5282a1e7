#include "advice/hint.h"

#include "advice/rollout.h"
#include "core/tiles.h"

namespace {
// Spreads the play-out index over the seed, so neighbouring play-outs share no state.
std::uint64_t PlayoutSeed(std::uint64_t seed, int playout) {
  std::uint64_t z = seed + 0x9E3779B97F4A7C15ULL * static_cast<std::uint64_t>(playout + 1);
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
  return z ^ (z >> 31);
}
}  // namespace

HintSearch::HintSearch(const SeatView& view, std::uint64_t seed, int playouts)
    : view_(view), seed_(seed), playouts_(playouts), held_(CountTiles(view.hand)) {
  if (!IsDueToDiscard(view.hand.size())) next_ = 27;
  SkipAbsent();
}

void HintSearch::SkipAbsent() {
  while (next_ < 27 && held_[static_cast<std::size_t>(next_)] == 0) ++next_;
}

bool HintSearch::Step() {
  if (Done()) return false;
  long total = 0;
  for (int p = 0; p < playouts_; ++p) total += PlayOut(view_, next_, PlayoutSeed(seed_, p));
  // Ties keep the lower code.
  if (best_ < 0 || total > bestTotal_) {
    best_ = next_;
    bestTotal_ = total;
  }
  ++next_;
  SkipAbsent();
  return !Done();
}

int HintSearch::Best() const { return Done() ? best_ : -1; }

int SuggestedDiscard(const SeatView& view, std::uint64_t seed, int playouts) {
  HintSearch search(view, seed, playouts);
  while (search.Step()) {
  }
  return search.Best();
}

bool HintLine(std::string_view typedHand, std::uint64_t seed, std::string& line, std::string& error) {
  const auto hand = ReadTypedHand(typedHand, error);
  if (!hand) return false;
  if (!IsDueToDiscard(hand->size())) {
    error = "a hand due to discard has 2, 5, 8, 11 or 14 tiles";
    return false;
  }
  const int kind = SuggestedDiscard(ViewOfLoneHand(*hand), seed);
  line = "discard: " + std::string(KindCode(kind));
  return true;
}
