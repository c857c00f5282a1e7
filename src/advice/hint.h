#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "advice/seat_view.h"

// The discard whose play-outs give the seat the best mean result. The strong rule names the few
// discards worth weighing; each is played out from the seat's point of view (rollout.h) with the
// same seeds, so the candidates differ only by the tile given up. The play-outs overrule the
// strong rule's first choice only when another candidate does better by more than the noise of
// the difference. Worked through in small steps, so a window can spread it over its idle moments.
class HintSearch {
 public:
  static constexpr int kCandidates = 3;
  static constexpr int kPlayoutsPerCandidate = 128;
  static constexpr int kPlayoutsPerStep = 32;

  HintSearch(const SeatView& view, std::uint64_t seed, int playouts = kPlayoutsPerCandidate);
  // Plays out the next few play-outs; false once every candidate has been weighed.
  bool Step();
  bool Done() const { return next_ >= candidates_.size(); }
  // The chosen kind (index in code order); -1 before the search is done or for a hand with
  // nothing to give up.
  int Best() const;

 private:
  SeatView view_;
  std::uint64_t seed_;
  int playouts_;
  std::vector<int> candidates_;            // kinds, the strong rule's choice first
  std::vector<std::vector<int>> results_;  // per candidate, per play-out
  std::size_t next_ = 0;
};

// The whole search at once.
int SuggestedDiscard(const SeatView& view, std::uint64_t seed, int playouts = HintSearch::kPlayoutsPerCandidate);

// The command line's answer for a typed hand due to discard: "discard: T"; false with a
// message in error for a hand that is not one.
bool HintLine(std::string_view typedHand, std::uint64_t seed, std::string& line, std::string& error);
