#include <gtest/gtest.h>

#include <QDir>
#include <array>
#include <QTemporaryDir>
#include <QTimer>

#include "game/game.h"
#include "core/hand_ops.h"
#include "game/startup.h"
#include "game/hand_start.h"
#include "shell/click.h"
#include "shell/main_window.h"
#include "shell/qt_host.h"
#include "support/table_invariants.h"
#include "shell/real_window_test.h"

namespace {
// The real window, offscreen, with a player who clicks visible tiles and claim buttons at random
// every few milliseconds, inside every pause of the turn loop: the hands end as they end in the
// library's tests, settled once, never on a hand that does not win.
class QuickClicksShellTest : public RealWindowTest<Pcg32Random> {
 protected:
  QuickClicksShellTest() : RealWindowTest(31), dice(5) {
    OnWindowLoad(game);
    window.syncFromForm();
    window.show();
  }
  void RandomClick() {
    for (const std::string& fault : {TileHeldTwice(game), HandSizeAgainstMelds(game), TwoSeatsDueToDiscard(game)}) {
      if (!fault.empty() && violation.empty()) violation = fault;
    }
    Form& f = game.form;
    const int choice = static_cast<int>(dice.Next() * 18);
    Control& target = choice < 14 ? f.handTiles[static_cast<std::size_t>(choice)]
                                  : *std::array{&f.pongButton, &f.kongButton, &f.passButton, &f.winButton}[choice - 14];
    QWidget& w = widget(target);
    if (!w.isVisible()) return;
    ++clicks;
    Click(w);
  }

  Pcg32Random dice;
  int clicks = 0;
  std::string violation;
};

TEST_F(QuickClicksShellTest, RandomClicksInsideThePausesEndEachHandSoundly) {
  QTimer player;
  QObject::connect(&player, &QTimer::timeout, [this] { RandomClick(); });
  player.start(3);
  game.form.speedBar.Value = 1;
  OnShuffleButtonClicked(game);
  for (int hand = 0; hand < 3; ++hand) {
    if (hand > 0) Click(widget(game.form.nextHandButton));
    window.syncFromForm();
    const auto settlements = game.table.Stats.settlements;
    Click(widget(game.form.dealButton));
    playHand();
    EXPECT_TRUE(IsSettled(game.table));
    EXPECT_EQ(game.table.Stats.settlements, settlements + 1);
    EXPECT_EQ(SettlementOfALosingHand(game), "") << "hand " << hand;
    EXPECT_EQ(violation, "") << "hand " << hand;
    window.syncFromForm();
    EXPECT_TRUE(widget(game.form.nextHandButton).isVisible());
  }
  EXPECT_GT(clicks, 0);
}
}  // namespace
