/*
 * Checks the switch between ordinary and stronger computer opponents. Two tests go through window
 * load and the preferences file: a click on the button must reach the next table, and a value that
 * can't be used must leave the switch off. The last test asks the seat logic directly about hands
 * laid out by hand, before and after the switch is turned on.
 */
#include "game/opponent_strength.h"

#include <gtest/gtest.h>

#include <fstream>

#include "advice/strong_play.h"
#include "game/game.h"
#include "game/startup.h"
#include "storage/player_prefs.h"
#include "support/fake_host.h"
#include "support/game_fixture.h"

namespace {
struct WindowTable : SeededGame {
  WindowTable() : SeededGame(31) { OnWindowLoad(game); }
};

TEST(OpponentStrength, TheSwitchIsRememberedWithThePlayersPreferences) {
  {
    // This table is gone before the next one is built, so the choice can reach it only through
    // storage.
    WindowTable t;
    EXPECT_FALSE(t.game.settings.strongOpponents) << "classic unless the player asks";
    EXPECT_EQ(t.game.form.strengthButton.Caption, "对手：普通");
    OnStrengthButtonClicked(t.game);
    EXPECT_EQ(t.game.form.strengthButton.Caption, "对手：高手");
  }
  WindowTable next;
  EXPECT_TRUE(next.game.settings.strongOpponents);
  EXPECT_EQ(next.game.form.strengthButton.Caption, "对手：高手");
  EXPECT_TRUE(next.game.settings.soundOn) << "saving one preference keeps the other";
}

TEST(OpponentStrength, ADamagedValueKeepsTheClassicSeats) {
  std::ofstream(kPlayerPrefsFile) << "strongOpponents = 2\n";
  WindowTable t;
  EXPECT_FALSE(t.game.settings.strongOpponents);
}

class StrongOpponents : public GameFixture {};

// The player's own claims stay the player's: only the computer seats weigh theirs.
TEST_F(StrongOpponents, TheSwitchCoversTheComputerSeatsOnly) {
  game.table.LastDiscard = "57";
  game.table.LastDiscarder = 2;
  // Two characters make a tile: three runs, then the pairs 57 57 and 59 59, so either seat could
  // pong the discarded 57.
  for (int s : {0, 1}) game.table.Hand[static_cast<std::size_t>(s)] = "11121331323351525357575959";  // ready already
  EXPECT_TRUE(game.seats.takesClaim(game.table, 1, ClaimStage::Pong)) << "a classic seat pongs whatever it can";
  game.settings.strongOpponents = true;
  EXPECT_FALSE(game.seats.takesClaim(game.table, 1, ClaimStage::Pong));
  EXPECT_TRUE(game.seats.takesClaim(game.table, 0, ClaimStage::Pong));

  game.table.Hand[1] = "1415181931323351525355565959";
  // Positions count from one: 14 is 1, 15 is 2 and 18 is 3.
  EXPECT_EQ(game.seats.discardPosition(game.table, 1), 3) << "the 18, keeping two open pairs of neighbours";
}
}  // namespace
