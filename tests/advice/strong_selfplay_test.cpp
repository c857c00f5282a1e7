#include <gtest/gtest.h>

#include "console/selfplay.h"

namespace {
// Strong seats draw their play-out seeds from the game's generator: one seed, one game.
TEST(StrongSelfPlay, OneSeedPlaysAlikeAndClassicSeatsStayClassic) {
  const SeatPlays strongOne = {SeatPlay::Classic, SeatPlay::Strong, SeatPlay::Classic, SeatPlay::Classic};
  const SelfPlayResult a = PlaySelfPlay(4, 11, strongOne);
  const SelfPlayResult b = PlaySelfPlay(4, 11, strongOne);
  EXPECT_EQ(a.checksum, b.checksum);
  EXPECT_EQ(a.totals, b.totals);
  EXPECT_EQ(PlaySelfPlay(20, 11, {}).checksum, PlaySelfPlay(20, 11).checksum);
  long long sum = 0;
  for (long long t : a.totals) sum += t;
  EXPECT_EQ(sum, 0) << "settlements move points between seats";
}
}  // namespace
