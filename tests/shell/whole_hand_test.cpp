#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QTemporaryDir>
#include <QTimer>

#include "core/game.h"
#include "core/startup.h"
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
    Form_Load(game);
    game.form.HScroll2.Value = 4;
    window.syncFromForm();
    window.show();
  }
  // Answers like a greedy player: every win, kong and pong shown, else throws the last tile.
  void PlayerMove() {
    if (game.HandOver == 1) return;
    for (const Control* button : {&game.form.Command7, &game.form.Command5, &game.form.Command4}) {
      if (widget(*button).isVisible()) {
        ++buttonPresses;
        return Click(widget(*button));
      }
    }
    const int tiles = TileCount(game.Hand[0]);
    if (IsDueToDiscard(game.Hand[0].size())) {
      ++tileClicks;
      Click(widget(game.form.Picture8[static_cast<std::size_t>(tiles - 1)]));
    }
  }

  int tileClicks = 0;
  int buttonPresses = 0;
};

TEST_F(WholeHandTest, ShuffleDealPlaySettleAndGoOnToTheNextHand) {
  QTimer player;
  QObject::connect(&player, &QTimer::timeout, [this] { PlayerMove(); });
  player.start(10);

  ASSERT_TRUE(widget(game.form.Command2).isVisible());
  Click(widget(game.form.Command2));
  window.syncFromForm();
  ASSERT_TRUE(widget(game.form.Command3).isVisible());
  Click(widget(game.form.Command3));  // returns once the hand is settled

  window.syncFromForm();
  EXPECT_EQ(game.HandOver, 1);
  EXPECT_TRUE(widget(game.form.Frame1).isVisible());
  EXPECT_TRUE(widget(game.form.Command8).isVisible());
  EXPECT_FALSE(widget(game.form.Command3).isVisible());
  EXPECT_GT(tileClicks + buttonPresses, 0);

  Click(widget(game.form.Command8));
  window.syncFromForm();
  EXPECT_FALSE(widget(game.form.Frame1).isVisible());
  EXPECT_TRUE(widget(game.form.Command3).isVisible());
  EXPECT_TRUE(QFileInfo::exists(QDir(dataDir.path()).filePath("majiang.ini")));
}
}  // namespace
