#pragma once
#include "core/table.h"
#include "rules/claim_order.h"

class Random;

// A rule that answers for seats: the computer seats' choices, and a person's when the rule
// answers for one (self-play, a person who does not answer in time).
class SeatChoices {
 public:
  virtual ~SeatChoices() = default;
  // The seat's discard, by its position (from 1) in its sorted hand.
  virtual int discardPosition(const Table& t, int seat) = 0;
  // Whether a seat that may claim the latest discard at this stage does.
  virtual bool takesClaim(const Table& t, int seat, ClaimStage stage) = 0;
  // Whether a seat that may declare a kong on its own turn does.
  virtual bool takesOwnKong(const Table& t, int seat) = 0;
  // Whether a seat whose own draw completes its hand wins with it: the rules always do.
  virtual bool takesOwnWin(const Table&, int /*seat*/) { return true; }
};

// The classic rule for every seat.
class ClassicChoices : public SeatChoices {
 public:
  explicit ClassicChoices(Random& random) : random_(random) {}
  int discardPosition(const Table& t, int seat) override;
  bool takesClaim(const Table&, int, ClaimStage) override { return true; }
  bool takesOwnKong(const Table&, int) override { return true; }

 private:
  Random& random_;
};
