#pragma once
#include <array>

enum class ClaimStage { Win, Kong, Pong };

struct ClaimAsk {
  int seat;
  bool pauseAfterWait;  // a pause after the human player's answer
};

struct ClaimStagePlan {
  ClaimStage stage;
  bool pauseBefore;
  std::array<ClaimAsk, 3> asks;
};

// Who is asked about a discard, stage by stage, in which order; the discarder never is.
struct ClaimOrder {
  std::array<ClaimStagePlan, 3> stages;
};

const ClaimOrder& ClaimOrderFor(int discarder);
