/*
 * Passes the four seats' results of finished hands to RecordHand and checks what builds up in one
 * PlayerRecord: totals, streaks and an entry for each day. The record's owner is the first of the
 * four values. Streaks and days depend on the hands recorded before, so the order of the calls
 * matters.
 */
#include "core/player_record.h"

#include <gtest/gtest.h>

namespace {
struct HandCase {
  std::array<int, 4> values;
  long selfDraw, discardWin, dealtIn, drawn, points;
};

TEST(PlayerRecord, EachKindOfHandCountsOnce) {
  // One unit is worth 50 points here, so 6 gives 300 and -1 gives -50.
  const HandCase cases[] = {
      {{6, -2, -2, -2}, 1, 0, 0, 0, 300},
      {{9, -3, -3, -3}, 1, 0, 0, 0, 450},   // with a kong
      {{1, -1, 0, 0}, 0, 1, 0, 0, 50},
      {{-1, 1, 0, 0}, 0, 0, 1, 0, -50},
      {{-2, 6, -2, -2}, 0, 0, 0, 0, -100},  // another seat's self-draw is no discard of ours
      {{0, 1, -1, 0}, 0, 0, 0, 0, 0},       // two other seats
      {{0, 0, 0, 0}, 0, 0, 0, 1, 0},
  };
  for (const HandCase& c : cases) {
    PlayerRecord r;
    RecordHand(r, c.values, 100);
    EXPECT_EQ(r.hands, 1);
    EXPECT_EQ(r.selfDrawWins, c.selfDraw) << c.values[0];
    EXPECT_EQ(r.discardWins, c.discardWin) << c.values[0];
    EXPECT_EQ(r.dealtIn, c.dealtIn) << c.values[0];
    EXPECT_EQ(r.drawnHands, c.drawn) << c.values[0];
    EXPECT_EQ(r.bestHand, c.points);
    ASSERT_EQ(r.days.size(), 1U);
    EXPECT_EQ(r.days[0].points, c.points);
  }
}

TEST(PlayerRecord, StreaksBestHandAndRate) {
  PlayerRecord r;
  // Two wins, a loss, a win and a drawn hand: the longest run is 2, the drawn hand sets the streak
  // to 0, and 3 wins in 5 hands make 60.
  const std::array<int, 4> hands[] = {{1, -1, 0, 0}, {6, -2, -2, -2}, {-1, 1, 0, 0}, {1, 0, -1, 0}, {0, 0, 0, 0}};
  for (const auto& v : hands) RecordHand(r, v, 100);
  EXPECT_EQ(r.longestStreak, 2);
  EXPECT_EQ(r.streak, 0);
  EXPECT_EQ(r.bestHand, 300);
  EXPECT_DOUBLE_EQ(WinRate(r), 60.0);
  EXPECT_DOUBLE_EQ(WinRate(PlayerRecord{}), 0.0);
}

TEST(PlayerRecord, OnlyTheLastThirtyDaysAreKept) {
  PlayerRecord r;
  RecordHand(r, {1, -1, 0, 0}, 100);
  RecordHand(r, {0, 0, 0, 0}, 115);
  RecordHand(r, {0, 0, 0, 0}, 110);  // a clock set back finds its own day
  RecordHand(r, {0, 0, 0, 0}, 129);
  ASSERT_EQ(r.days.size(), 4U);
  EXPECT_EQ(r.days[1].day, 110);
  // Thirty days ending at 130 begin at 101, so day 100 goes now; at 129 it was still inside.
  RecordHand(r, {-1, 1, 0, 0}, 130);
  ASSERT_EQ(r.days.size(), 4U);
  EXPECT_EQ(r.days.front().day, 110);
  EXPECT_EQ(r.days.back().points, -50);
  EXPECT_EQ(r.hands, 5) << "the totals keep every hand";
}
}  // namespace
