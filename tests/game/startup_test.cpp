#include "game/startup.h"

#include <gtest/gtest.h>

#include <vector>

#include "core/wall.h"
#include "game/hand_start.h"
#include "game/pause.h"
#include "support/game_fixture.h"

namespace {
TEST(Startup, StartingSeatThresholds) {
  EXPECT_EQ(SeatFromDraw(0.0F), 0);
  EXPECT_EQ(SeatFromDraw(0.25F), 0);
  EXPECT_EQ(SeatFromDraw(0.2500001F), 1);
  EXPECT_EQ(SeatFromDraw(0.5F), 1);
  EXPECT_EQ(SeatFromDraw(0.75F), 2);
  EXPECT_EQ(SeatFromDraw(0.7500001F), 3);
  EXPECT_EQ(SeatFromDraw(0.99F), 3);
}

TEST(Startup, InstallNumberTakesTheFirstFourDigits) {
  EXPECT_EQ(InstallNumberOf("12345678"), 1234);
  EXPECT_EQ(InstallNumberOf("A1B2C3D4E5"), 1234);
  EXPECT_EQ(InstallNumberOf("ABCDEF"), 0);
  EXPECT_EQ(InstallNumberOf(""), 0);
  EXPECT_EQ(InstallNumberOf("8002F0AB"), 8002);
  EXPECT_EQ(InstallNumberOf("7"), 7);
}

class StartupGame : public GameFixture {};

TEST_F(StartupGame, FormLoadLeavesOnlyTheShuffleButtonEnabled) {
  random.push(0.6F);
  OnWindowLoad(game);
  EXPECT_EQ(game.table.CurrentSeat, 2);
  EXPECT_EQ(game.table.LastDiscard.view(), "00");
  EXPECT_EQ(game.TileImagePath[39], "bmp/d19.bmp");
  EXPECT_TRUE(game.TileImagePath[20].empty());
  const Form& f = game.form;
  EXPECT_TRUE(f.shuffleButton.Enabled);
  for (const Control* c :
       {&f.dealButton, &f.pongButton, &f.kongButton, &f.passButton, &f.winButton, &f.nextHandButton}) {
    EXPECT_FALSE(c->Enabled) << c->name;
  }
  EXPECT_FALSE(f.settlementFrame.Visible);
}

// The first draw of a dealt hand is followed by a pause of twenty times the speed setting, a
// timer the window's events run through; the hand stands still until it fires.
TEST_F(StartupGame, PauseBetweenMovesIsATimerOfTwentyTimesTheSpeed) {
  game.form.speedBar.Value = 12;
  OnShuffleButtonClicked(game);
  OnDealButtonClicked(game);
  ASSERT_EQ(game.play.run.wait, HandWait::Pause);
  EXPECT_TRUE(game.form.paceTimer.Enabled);
  EXPECT_EQ(game.form.paceTimer.Interval, 240);
  const int pauses = game.form.paceTimer.starts;
  host.advance(239);
  EXPECT_EQ(game.form.paceTimer.starts, pauses);
  host.advance(1);
  // The hand went on: to its next pause, or to the player's answer.
  EXPECT_TRUE(game.form.paceTimer.starts == pauses + 1 || game.play.run.wait == HandWait::Answer);
}
}  // namespace
