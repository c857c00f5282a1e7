#pragma once
#include <cstdint>
#include <memory>

#include "advice/seat_view.h"

class HintSearch;

// Everything the hint reads of the table, so advice worked out for one position is never shown
// for another that merely holds the same tiles.
struct HintPosition {
  SeatView view;
  int wallLeft = 0;
  std::uint64_t seed = 0;

  bool operator==(const HintPosition&) const = default;
};

// The hint being worked out or shown, for the position it was asked for.
struct AdviceState {
  AdviceState();
  ~AdviceState();
  std::unique_ptr<HintSearch> search;
  HintPosition hintFor;  // the position the search or the mark belongs to
  int hintKind = -1;     // the advised kind once the search is done
};
