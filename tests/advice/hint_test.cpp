#include "advice/hint.h"

#include <gtest/gtest.h>

#include "advice/rollout.h"
#include "core/tile_counts.h"

namespace {
TEST(Hint, OneSeedGivesOneAnswer) {
  const SeatView view = ViewOfLoneHand("1112151733343639515355575959");
  EXPECT_EQ(SuggestedDiscard(view, 7, 64), SuggestedDiscard(view, 7, 64));
  HintSearch sliced(view, 7, 64);
  while (sliced.Step()) EXPECT_EQ(sliced.Best(), -1) << "no answer before every candidate is weighed";
  EXPECT_EQ(sliced.Best(), SuggestedDiscard(view, 7, 64));
}

// Four groups and a pair but one: giving up the lone tile leaves the hand one short of a win.
TEST(Hint, GivesUpTheTileThatFitsNowhere) {
  std::string line;
  std::string error;
  ASSERT_TRUE(HintLine("1112133132335152535555575839", 1, line, error)) << error;
  EXPECT_EQ(line, "discard: 39");
}

TEST(Hint, TypedHandsThatCannotDiscardAreRefused) {
  for (const char* hand : {"", "11121314", "1111111111", "1a", "11121314151617181931323334353"}) {
    std::string line;
    std::string error;
    EXPECT_FALSE(HintLine(hand, 1, line, error)) << hand;
    EXPECT_FALSE(error.empty()) << hand;
  }
}

TEST(Hint, PlayoutsNeverGiveUpATileTheHandLacks) {
  const SeatView view = ViewOfLoneHand("1112151733343639515355575959");
  EXPECT_EQ(PlayOut(view, KindIndex("19"), 3), 0);
  EXPECT_EQ(PlayOut(view, -1, 3), 0);
  EXPECT_EQ(PlayOut(view, 27, 3), 0);
}

// Every play-out ends, and a seat gains or loses no more than the largest settlement allows.
TEST(Hint, PlayoutResultsStayWithinTheScoringRule) {
  const SeatView view = ViewOfLoneHand("1112151733343639515355575959");
  for (std::uint64_t seed = 0; seed < 2000; ++seed) {
    const int result = PlayOut(view, KindIndex("17"), seed);
    // Four kongs at most: a self-draw brings 6 + 3 * 4, a loss costs 2 + 4 or 1 + 4.
    ASSERT_LE(result, 18) << seed;
    ASSERT_GE(result, -6) << seed;
  }
}
}  // namespace
