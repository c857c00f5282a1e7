/*
 * Checks the steps between two hands: the die face that says where the wall is broken, the layout
 * of the wall pictures, the shuffle and deal, and the choice of the next starting seat. The tests
 * call the button handlers directly and then read the table and the form. The shuffle comes before
 * the deal, which its button allows only afterwards, and a queued random draw fixes the outcome
 * where chance decides.
 */
#include "game/hand_start.h"

#include <gtest/gtest.h>

#include "core/sort.h"
#include "core/wall.h"
#include "engine/turn_loop.h"
#include "view/wall_layout.h"
#include "support/game_fixture.h"

namespace {
class HandStart : public GameFixture {
 protected:
  void SetResults(const Settlement& last) { game.table.LastSettlement = last; }
};

// The upper bound belongs to the lower face: a draw of 0.15 still gives 1, and one just above it
// gives 2.
TEST_F(HandStart, BreakDieThresholds) {
  EXPECT_EQ(BreakDieFromDraw(0.15F), 1);
  EXPECT_EQ(BreakDieFromDraw(0.1500001F), 2);
  EXPECT_EQ(BreakDieFromDraw(0.45F), 3);
  EXPECT_EQ(BreakDieFromDraw(0.75F), 5);
  EXPECT_EQ(BreakDieFromDraw(0.7500001F), 6);
}

TEST_F(HandStart, BreakDieSixRotatesTheWallPictures) {
  ComputeWallSlotPositions(game.WallSlotPos);
  // Break die 6 puts picture 0 on slot 64. Picture 55 would then need slot 119, which wraps past
  // the 108 slots to 11. A slot's top is stored 109 places after its left.
  LayOutWallPictures(game.form, game.WallSlotPos, 6);
  const Control& first = game.form.wallTiles[0];
  EXPECT_DOUBLE_EQ(first.Left, game.WallSlotPos[64]);
  EXPECT_DOUBLE_EQ(first.Top, game.WallSlotPos[64 + 109]);
  const Control& last = game.form.wallTiles[55];
  EXPECT_DOUBLE_EQ(last.Left, game.WallSlotPos[11]);
  EXPECT_DOUBLE_EQ(last.Top, game.WallSlotPos[11 + 109]);
  EXPECT_DOUBLE_EQ(game.WallSlotPos[11], 4600 + 286.73 * (12 - 5));
  EXPECT_DOUBLE_EQ(game.WallSlotPos[11 + 109], 6900);
  // The near row shows the upright backs, like the far row.
  EXPECT_EQ(last.Picture, "bmp/shu.bmp");
}

TEST_F(HandStart, ShuffleThenDealLeavesFiftySixTilesAndSortedHands) {
  OnShuffleButtonClicked(game);
  EXPECT_FALSE(game.form.shuffleButton.Enabled);
  EXPECT_TRUE(game.form.dealButton.Enabled);
  // Seat 3 is the last one, so the deal has to wrap round to 0 when it raises the counter.
  game.table.CurrentSeat = 3;
  host.requestQuit();  // the turn loop stops before the first draw
  OnDealButtonClicked(game);
  EXPECT_EQ(game.table.CurrentSeat, 0);
  // Left of the player's hand, inside the window.
  EXPECT_EQ(game.form.startingSeatMarker.Top, 8308);
  EXPECT_EQ(game.form.startingSeatMarker.Left, 82);
  EXPECT_LE(game.form.startingSeatMarker.Top + game.form.startingSeatMarker.Height, Form::kClientHeight);
  // Four hands of 13 take 52 of the 108 tiles, which leaves 56.
  EXPECT_EQ(game.table.WallPos, 52);
  EXPECT_EQ(game.table.WallLeft, 56);
  for (const SeatHand& hand : game.table.Hand) {
    EXPECT_EQ(TileCount(hand), 13);
    EXPECT_EQ(SortTiles(hand).view(), hand.view());
  }
  EXPECT_FALSE(game.form.dealButton.Enabled);
  EXPECT_TRUE(game.form.handRedrawTimer.Enabled);
}

struct NextSeatCase {
  Settlement last;
  float draw;
  int expectedBeforeDeal;
};

class NextStartingSeat : public HandStart, public ::testing::WithParamInterface<NextSeatCase> {};

// The counter is raised by the deal, so the payer of a discard win starts, and the seat two after
// a self-drawn winner.
TEST_P(NextStartingSeat, FollowsTheLastSettlement) {
  const NextSeatCase& c = GetParam();
  SetResults(c.last);
  random.push(c.draw);
  game.table.Phase = HandPhase::Settled;
  game.form.nextHandButton.Enabled = true;
  OnNextHandButtonClicked(game);
  // The deal adds one more: the first case stands at 1 here so that seat 2 starts, and the last
  // stands at 3 so that seat 0 does.
  EXPECT_EQ(game.table.CurrentSeat, c.expectedBeforeDeal);
  EXPECT_FALSE(IsSettled(game.table));
  EXPECT_TRUE(game.form.dealButton.Enabled);
  EXPECT_FALSE(game.form.nextHandButton.Enabled);
}

INSTANTIATE_TEST_SUITE_P(Results, NextStartingSeat,
                         ::testing::Values(NextSeatCase{{0, 1, -1, 0}, 0.9F, 1},   // seat 2 paid
                                           NextSeatCase{{-2, -2, -2, 6}, 0.1F, 0},  // seat 3 self-drew
                                           NextSeatCase{{0, 0, 0, 0}, 0.6F, 2},     // drawn: random
                                           NextSeatCase{{-1, 1, 0, 0}, 0.1F, 3}));
}  // namespace
