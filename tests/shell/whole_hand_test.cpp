#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QTemporaryDir>
#include <QTimer>

#include "game/game.h"
#include "game/startup.h"
#include "shell/main_window.h"
#include "shell/qt_host.h"
#include "shell/click.h"
#include "shell/real_window_test.h"

namespace {
// The real window, offscreen, played through its widgets as a player would: shuffle, deal, a
// whole hand of clicks on tiles and claim buttons, the settlement frame, the next hand.
class WholeHandTest : public RealWindowTest<Pcg32Random> {
 protected:
  WholeHandTest() : RealWindowTest(99) {
    OnWindowLoad(game);
    game.form.speedBar.Value = 4;
    window.syncFromForm();
    window.show();
  }
  // Answers like a greedy player: every win, kong and pong shown, else throws the last tile.
  void PlayerMove() {
    if (IsSettled(game.table)) return;
    for (const Control* button : {&game.form.winButton, &game.form.kongButton, &game.form.pongButton}) {
      if (widget(*button).isVisible()) {
        ++buttonPresses;
        return Click(widget(*button));
      }
    }
    const int tiles = TileCount(game.table.Hand[0]);
    if (IsDueToDiscard(game.table.Hand[0].size())) {
      ++tileClicks;
      Click(widget(game.form.handTiles[static_cast<std::size_t>(tiles - 1)]));
    }
  }

  int tileClicks = 0;
  int buttonPresses = 0;
};

TEST_F(WholeHandTest, ShuffleDealPlaySettleAndGoOnToTheNextHand) {
  QTimer player;
  QObject::connect(&player, &QTimer::timeout, [this] { PlayerMove(); });
  player.start(10);

  ASSERT_TRUE(widget(game.form.shuffleButton).isVisible());
  Click(widget(game.form.shuffleButton));
  window.syncFromForm();
  ASSERT_TRUE(widget(game.form.dealButton).isVisible());
  Click(widget(game.form.dealButton));
  playHand();

  window.syncFromForm();
  EXPECT_TRUE(IsSettled(game.table));
  EXPECT_TRUE(widget(game.form.settlementFrame).isVisible());
  EXPECT_TRUE(widget(game.form.nextHandButton).isVisible());
  EXPECT_FALSE(widget(game.form.dealButton).isVisible());
  EXPECT_GT(tileClicks + buttonPresses, 0);

  Click(widget(game.form.nextHandButton));
  window.syncFromForm();
  EXPECT_FALSE(widget(game.form.settlementFrame).isVisible());
  EXPECT_TRUE(widget(game.form.dealButton).isVisible());
  EXPECT_TRUE(QFileInfo::exists(QDir(dataDir.path()).filePath("majiang.ini")));
}
}  // namespace
