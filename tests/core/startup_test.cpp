/*
 * Checks how a random draw becomes the starting seat and how digits are picked out of an
 * identifier. Then, on a fixture game with scripted random numbers and a clock of its own, it
 * checks the state after the window loads and the length of a pause.
 */
#include "game/startup.h"

#include <gtest/gtest.h>

#include <vector>

#include "core/wall.h"
#include "game/pause.h"
#include "support/game_fixture.h"

namespace {
TEST(Startup, StartingSeatThresholds) {
  EXPECT_EQ(SeatFromDraw(0.0F), 0);
  EXPECT_EQ(SeatFromDraw(0.25F), 0);
  // A bound belongs to the lower seat: exactly 0.25 is still seat 0, and just above it begins seat
  // 1.
  EXPECT_EQ(SeatFromDraw(0.2500001F), 1);
  EXPECT_EQ(SeatFromDraw(0.5F), 1);
  EXPECT_EQ(SeatFromDraw(0.75F), 2);
  EXPECT_EQ(SeatFromDraw(0.7500001F), 3);
  EXPECT_EQ(SeatFromDraw(0.99F), 3);
}

TEST(Startup, InstallNumberTakesTheFirstFourDigits) {
  EXPECT_EQ(InstallNumberOf("12345678"), 1234);
  // Letters between the digits are skipped; the final 5 is a fifth digit and is left out.
  EXPECT_EQ(InstallNumberOf("A1B2C3D4E5"), 1234);
  EXPECT_EQ(InstallNumberOf("ABCDEF"), 0);
  EXPECT_EQ(InstallNumberOf(""), 0);
  EXPECT_EQ(InstallNumberOf("8002F0AB"), 8002);
  EXPECT_EQ(InstallNumberOf("7"), 7);
}

class StartupGame : public GameFixture {};

TEST_F(StartupGame, FormLoadLeavesOnlyTheShuffleButtonEnabled) {
  // Must be queued before the load uses it; 0.6 lies between 0.5 and 0.75, hence seat 2.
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

// One wait of twenty times the speed setting; the player can act all through it.
TEST_F(StartupGame, PauseBetweenMovesWaitsTwentyTimesTheSpeedWithEventsThroughout) {
  game.form.speedBar.Value = 12;
  std::vector<std::int64_t> moments;
  host.onPump = [&](Game&) { moments.push_back(host.now()); };
  PauseBetweenMoves(game);
  EXPECT_EQ(host.now(), 240);
  EXPECT_EQ(host.waitsStarted(), 1);
  ASSERT_FALSE(moments.empty());
  EXPECT_EQ(moments.front(), 0);
  EXPECT_EQ(moments.back(), 240);
}
}  // namespace
