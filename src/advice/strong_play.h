#pragma once
#include "advice/seat_play.h"
#include "engine/seat_choices.h"


// The seats' choices as the player and the command line set them: the classic rule, the strong
// rule, which may decline a claim or a kong when something else is worth more, or (for the
// player's seat in self-play) the discard hint. The player's switch to strong opponents covers
// the three computer seats and acts on their next choice.
class AdvisedChoices : public SeatChoices {
 public:
  // `strongOpponents` is the player's switch, read at every choice; play without a player has none.
  explicit AdvisedChoices(Random& random, const SeatPlays& plays = {}, const bool& strongOpponents = kNoSwitch);
  int discardPosition(const Table& t, int seat) override;
  bool takesClaim(const Table& t, int seat, ClaimStage stage) override;
  bool takesOwnKong(const Table& t, int seat) override;

 private:
  SeatPlay PlayOf(int seat) const;
  int HintedKind(const Table& t, int seat);
  [[gnu::noinline]] int AdvisedDiscard(const Table& t, int seat, SeatPlay play);
  [[gnu::noinline]] bool StrongTakesClaim(const Table& t, int seat, ClaimStage stage);

  Random& random_;
  static constexpr bool kNoSwitch = false;

  const bool& strongOpponents_;
  SeatPlays plays_;
};
