/*
 * Checks the link-match reward on both sides of each step, down to half a second, which still pays
 * 100, and 0, which pays nothing.
 */
#include <gtest/gtest.h>

#include "sidegames/link_reward.h"

namespace {
TEST(LinkRewardTest, PaysBySecondsLeftWithEachBoundaryInTheHigherBand) {
  const struct {
    double seconds;
    int reward;
  } cases[] = {{240, 300}, {100, 300}, {99, 200}, {51, 200}, {50.5, 200}, {50, 100}, {1, 100}, {0.5, 100}, {0, 0}};
  for (const auto& c : cases) EXPECT_EQ(LinkReward(c.seconds), c.reward) << c.seconds;
}
}  // namespace
