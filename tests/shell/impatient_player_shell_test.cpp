// The impatient player through the real host and the real widgets, offscreen: its clicks and
// keys arrive as the window system delivers them, between the steps the real event loop makes.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QKeyEvent>
#include <QTimer>
#include <cstdio>
#include <cstdlib>

#include "game/game.h"
#include "game/startup.h"
#include "game/hand_start.h"
#include "shell/click.h"
#include "shell/real_window_test.h"
#include "support/impatient_player.h"
#include "game/chrome.h"

namespace {
long HandsPerRun() {
  const char* env = std::getenv("MAJIANG_IMPATIENT_SHELL_HANDS");
  return env != nullptr ? std::atol(env) : 75;
}

// The player's actions as events to the window's own widgets; what is not on screen cannot be
// clicked.
class WidgetHands final : public PlayerHands {
 public:
  explicit WidgetHands(MainWindow& window) : window_(window) {}

  void click(Game&, Control& c) override {
    if (QWidget* w = shown(c)) Click(*w);
  }
  void chooseTab(Game& g, int tab) override {
    Form& f = g.form;
    for (ControlArray<4>* bar : {&f.tableTabs, &f.settingsTabs, &f.linkMatchTabs, &f.puzzleTabs}) {
      if (QWidget* w = shown((*bar)[static_cast<std::size_t>(tab)])) return Click(*w);
    }
  }
  void press(Game&, int keyCode) override {
    QKeyEvent key(QEvent::KeyPress, QtKeyFor(keyCode), Qt::NoModifier);
    QCoreApplication::sendEvent(&window_, &key);
  }
  void hover(Game& g, int tile, double x, double y) override {
    QWidget* w = shown(g.form.handTiles[static_cast<std::size_t>(tile)]);
    if (w == nullptr) return;
    const QPointF at(x / 15, y / 15);
    QMouseEvent move(QEvent::MouseMove, at, w->mapToGlobal(at), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(w, &move);
  }

 private:
  QWidget* shown(const Control& c) {
    QWidget* w = window_.renderer().widgetFor(c);
    return w != nullptr && w->isVisible() ? w : nullptr;
  }
  // The Qt key that the window reads as this key code.
  static int QtKeyFor(int keyCode) {
    for (int qtKey : {Qt::Key_F2, Qt::Key_F3, Qt::Key_Left, Qt::Key_Right, Qt::Key_Return, Qt::Key_Escape, Qt::Key_P,
                      Qt::Key_K, Qt::Key_H, Qt::Key_T}) {
      if (ClassicKeyCode(qtKey) == keyCode) return qtKey;
    }
    return Qt::Key_unknown;
  }

  MainWindow& window_;
};

constexpr float kSleepingPauses = 0.1F;

struct ImpatientRun {
  const char* name;
  std::uint64_t seed;
  bool strongOpponents;
};

class ImpatientPlayerShellTest : public RealWindowTest<Pcg32Random>, public ::testing::WithParamInterface<ImpatientRun> {
 protected:
  ImpatientPlayerShellTest() : RealWindowTest(GetParam().seed) {
    OnWindowLoad(game);
    game.settings.strongOpponents = GetParam().strongOpponents;
    window.syncFromForm();
    window.show();
  }
};

TEST_P(ImpatientPlayerShellTest, ClicksAndKeysAtAnyMomentNeverBreakTheTable) {
  WidgetHands hands(window);
  ImpatientPlayer player(GetParam().seed + 1, hands);
  QTimer moments;
  // The player acts while a hand is played; the test itself goes on to the next one.
  QObject::connect(&moments, &QTimer::timeout, [&] {
    if (game.play.run.wait != HandWait::Nothing) player.Moment(game);
  });
  moments.start(0);
  Pcg32Random speeds(GetParam().seed);
  Click(widget(game.form.shuffleButton));
  const long count = HandsPerRun();
  for (long hand = 0; hand < count; ++hand) {
    ChooseTab(game, 0);
    if (TablePaused(game)) TogglePause(game);
    if (hand > 0 && game.form.nextHandButton.Enabled) OnNextHandButtonClicked(game);
    // Mostly pauses that only let the pending events through, so hundreds of hands fit in the
    // test run; now and then real pauses that the event loop sleeps in.
    game.form.speedBar.Value = speeds.Next() < kSleepingPauses ? 1 : 0;
    window.syncFromForm();
    player.HandStarts(game);
    Click(widget(game.form.dealButton));
    playHand();
    player.HandPlayed(game);
    ASSERT_EQ(player.violation, "") << "hand " << hand;
    ASSERT_FALSE(host.quitting()) << "hand " << hand;
  }
  std::printf("impatient player on the real window: %ld hands, %ld moments, %ld clicks, 0 violations\n", count,
              player.moments, player.clicks);
}

INSTANTIATE_TEST_SUITE_P(Opponents, ImpatientPlayerShellTest,
                         ::testing::Values(ImpatientRun{"Classic", 41, false}, ImpatientRun{"Strong", 42, true},
                                           ImpatientRun{"ClassicAgain", 43, false},
                                           ImpatientRun{"StrongAgain", 44, true}),
                         [](const auto& info) { return std::string(info.param.name); });
}  // namespace
