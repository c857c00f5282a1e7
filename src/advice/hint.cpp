/*
 * Chooses a discard by playing out the strong rule's best candidates at random and comparing the
 * results. The constructor fills candidates_, Step plays them one after another into results_, and
 * next_ counts the finished ones, so Done and Best both depend on it. Play-out p has the same seed
 * for each candidate, which lets Best compare the results pair by pair. Best has an answer only
 * once Step has no work left.
 */
#include "advice/hint.h"

#include <algorithm>
#include <cmath>

#include "advice/rollout.h"
#include "advice/strong_rule.h"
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
    : view_(view), seed_(seed), playouts_(playouts) {
  // A hand of another size leaves candidates_ empty, so the search is done at once and Best gives
  // -1.
  if (!IsDueToDiscard(view.hand.size())) return;
  candidates_ = RankedDiscards(CountTiles(view.hand), view.unseen);
  if (candidates_.size() > kCandidates) candidates_.resize(kCandidates);
  results_.resize(candidates_.size());
  // One candidate has nothing to be weighed against.
  if (candidates_.size() == 1) next_ = 1;
}

bool HintSearch::Step() {
  if (Done()) return false;
  std::vector<int>& results = results_[next_];
  const int kind = candidates_[next_];
  for (int n = 0; n < kPlayoutsPerStep && static_cast<int>(results.size()) < playouts_; ++n) {
    // The number of results so far is the play-out index, so a later step goes on where the last
    // one stopped.
    results.push_back(PlayOut(view_, kind, PlayoutSeed(seed_, static_cast<int>(results.size()))));
  }
  if (static_cast<int>(results.size()) >= playouts_) ++next_;
  return !Done();
}

int HintSearch::Best() const {
  if (!Done() || candidates_.empty()) return -1;
  std::size_t best = 0;
  double bestGain = 0;
  for (std::size_t c = 1; c < candidates_.size(); ++c) {
    // The gain over the first choice, play-out by play-out, against its standard error.
    const std::size_t n = results_[c].size();
    if (n == 0) continue;
    double sum = 0;
    double squares = 0;
    for (std::size_t p = 0; p < n; ++p) {
      const double d = results_[c][p] - results_[0][p];
      sum += d;
      squares += d * d;
    }
    const double mean = sum / static_cast<double>(n);
    // Differences 2, 0, 2, 0 give mean 1, variance 8/4 - 1 = 1 and error sqrt(1/3), about 0.58, so
    // the candidate passes. The max keeps a rounding error below zero out of the root.
    const double error = n > 1 ? std::sqrt(std::max(0.0, squares / static_cast<double>(n) - mean * mean) / static_cast<double>(n - 1)) : 0;
    if (mean > error && mean > bestGain) {
      best = c;
      bestGain = mean;
    }
  }
  return candidates_[best];
}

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
