#pragma once
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "advice/seat_view.h"

// The discard whose play-outs give the seat the best mean result. The same play-outs (one seed
// each) are replayed for every candidate, so the candidates differ only by the tile given up.
// Worked through one candidate per step, so a window can spread it over its idle moments.
class HintSearch {
 public:
  static constexpr int kPlayoutsPerCandidate = 256;

  HintSearch(const SeatView& view, std::uint64_t seed, int playouts = kPlayoutsPerCandidate);
  // Plays out the next candidate; false once every candidate has been weighed.
  bool Step();
  bool Done() const { return next_ >= 27; }
  // The chosen kind (index in code order); -1 before the search is done or for a hand with
  // nothing to give up.
  int Best() const;

 private:
  void SkipAbsent();

  SeatView view_;
  std::uint64_t seed_;
  int playouts_;
  TileCounts held_;
  int next_ = 0;
  int best_ = -1;
  long bestTotal_ = 0;
};

// The whole search at once.
int SuggestedDiscard(const SeatView& view, std::uint64_t seed, int playouts = HintSearch::kPlayoutsPerCandidate);

// The command line's answer for a typed hand due to discard: "discard: T"; false with a
// message in error for a hand that is not one.
bool HintLine(std::string_view typedHand, std::uint64_t seed, std::string& line, std::string& error);
