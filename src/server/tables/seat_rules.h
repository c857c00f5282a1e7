#pragma once
#include <array>

#include "advice/strong_play.h"
#include "engine/seat_choices.h"

class Random;

// Who answers for a seat: its player, or a computer seat's rule.
enum class SeatKind { Person, Classic, Strong };
using SeatKinds = std::array<SeatKind, 4>;

// The rule each seat plays by as its kind stands now: a computer seat by its own, a person the
// table answers for (late, or away) by the classic rule.
class SeatRules final : public SeatChoices {
 public:
  SeatRules(Random& random, const SeatKinds& kinds);
  int discardPosition(const Table& t, int seat) override { return ruleOf(seat).discardPosition(t, seat); }
  bool takesClaim(const Table& t, int seat, ClaimStage stage) override { return ruleOf(seat).takesClaim(t, seat, stage); }
  bool takesOwnKong(const Table& t, int seat) override { return ruleOf(seat).takesOwnKong(t, seat); }

 private:
  SeatChoices& ruleOf(int seat);

  const SeatKinds& kinds_;
  AdvisedChoices classic_;
  AdvisedChoices strong_;
};
