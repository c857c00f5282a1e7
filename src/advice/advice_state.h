#pragma once
#include <memory>

#include "core/inline_string.h"

class HintSearch;

// The hint being worked out or shown, for the hand it was asked for.
struct AdviceState {
  AdviceState();
  ~AdviceState();
  std::unique_ptr<HintSearch> search;
  HandString hintHand;  // the hand the search or the mark belongs to
  int hintKind = -1;    // the advised kind once the search is done
};
