#include "shell/main_window.h"

#include <gtest/gtest.h>

#include <QAbstractEventDispatcher>
#include <QCoreApplication>
#include <QCursor>
#include <QDir>
#include <QEventLoop>
#include <QMouseEvent>
#include <QTemporaryDir>
#include <QTimer>
#include <functional>

#include "game/game.h"
#include "game/chrome.h"
#include "game/hand_start.h"
#include "view/chrome_form.h"
#include "shell/click.h"
#include "shell/control_widget.h"
#include "shell/qt_host.h"
#include "support/scripted_random.h"
#include "shell/real_window_test.h"

namespace {
// The real host and window over a game, working in a temporary folder so that the save on
// closing lands there.
class MainWindowTest : public RealWindowTest<ScriptedRandom> {
 protected:
  MainWindowTest() {
    window.syncFromForm();
    window.show();
  }
};

// The close arrives in the middle of a hand, between two of its paced steps: the hand stops
// where it stands and the totals are saved.
TEST_F(MainWindowTest, ClosingTheWindowMidHandStopsTheHandAndSaves) {
  OnShuffleButtonClicked(game);
  OnDealButtonClicked(game);
  ASSERT_TRUE(HandInPlay(game.table));
  QMetaObject::invokeMethod(&window, &QWidget::close, Qt::QueuedConnection);
  while (!host.quitting()) QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents, 50);
  const std::uint64_t draws = game.table.Stats.draws;
  const int paced = game.form.paceTimer.starts;
  for (int i = 0; i < 20; ++i) QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
  EXPECT_EQ(game.table.Stats.draws, draws);
  EXPECT_EQ(game.form.paceTimer.starts, paced);
  EXPECT_TRUE(QFileInfo::exists(QDir(dataDir.path()).filePath("majiang.ini")));
}

TEST_F(MainWindowTest, WindowHasTheFixedClientSize) {
  EXPECT_EQ(window.size(), QSize(802, 601));
  EXPECT_TRUE(window.windowFlags().testFlag(Qt::FramelessWindowHint));
}

TEST_F(MainWindowTest, OpacityFollowsTheLayeredForm) {
  game.form.windowControl.Value = 200;
  window.syncFromForm();
  EXPECT_DOUBLE_EQ(window.windowOpacity(), 1.0);  // not layered yet
  game.form.Layered = true;
  window.syncFromForm();
  EXPECT_NEAR(window.windowOpacity(), 200 / 255.0, 0.01);
}

TEST_F(MainWindowTest, EveryControlHasAWidgetExceptTheWindowItself) {
  for (const Control* c : game.form.controls()) {
    if (c == &game.form.windowControl) {
      EXPECT_EQ(window.renderer().widgetFor(*c), nullptr);
    } else {
      EXPECT_NE(window.renderer().widgetFor(*c), nullptr) << c->name;
    }
  }
}

// A click on the bar's right end must make the game faster: the bar holds the pause, so it has to
// run from the long pause at the left to the short one at the right. It ran the other way, and
// "faster" slowed the table down.
TEST_F(MainWindowTest, SpeedBarIsFasterToTheRight) {
  ChooseTab(game, 1);
  window.syncFromForm();
  QWidget& bar = widget(game.form.speedBar);
  const auto clickAt = [&bar](double x) { ClickAt(bar, QPointF(x, bar.height() / 2.0)); };
  const int start = game.form.speedBar.Value;
  clickAt(bar.width() - 2.0);
  EXPECT_LT(game.form.speedBar.Value, start);
  clickAt(2.0);
  clickAt(2.0);
  EXPECT_GT(game.form.speedBar.Value, start);
  EXPECT_EQ(game.form.speedValue.Caption, std::to_string(game.form.speedBar.Value));
}

// The pointer leaving across the right or bottom edge sits on the first pixel past the widget,
// which in twips is exactly Width or Height: inside by the handlers' own rule. The hover
// pictures and the raised hand tile stuck there until the leave was forwarded as a point outside.
TEST_F(MainWindowTest, LeavingAcrossTheRightOrBottomEdgeEndsTheHover) {
  struct Hover {
    Control* control;
    std::function<bool()> hovered;
  };
  ChromeForm& f = game.form;
  Control& tile = game.form.handTiles[0];
  const Hover hovers[] = {
      {&f.minimizeButton, [&f] { return f.minimizeButton.Picture == "bj/xiaohua.jpg"; }},
      {&f.skinButton, [&f] { return f.skinButton.Picture == "bj/huanhu.jpg"; }},
      {&f.closeButton, [&f] { return f.closeButton.Picture == "bj/guanbi.jpg"; }},
      {&tile, [&tile] { return tile.Top == 7920; }},
  };
  for (const Hover& h : hovers) {
    QWidget& w = *window.renderer().widgetFor(*h.control);
    for (const bool acrossRight : {true, false}) {
      const QPoint centre(w.width() / 2, w.height() / 2);
      QMouseEvent move(QEvent::MouseMove, QPointF(centre), w.mapToGlobal(QPointF(centre)), Qt::NoButton,
                       Qt::NoButton, Qt::NoModifier);
      QCoreApplication::sendEvent(&w, &move);
      window.syncFromForm();  // a raised tile moves up before the pointer leaves it
      ASSERT_TRUE(h.hovered()) << h.control->name;

      const QPoint edge = acrossRight ? QPoint(w.width(), centre.y()) : QPoint(centre.x(), w.height());
      QCursor::setPos(w.mapToGlobal(edge));
      ASSERT_EQ(w.mapFromGlobal(QCursor::pos()), edge);
      QEvent leave(QEvent::Leave);
      QCoreApplication::sendEvent(&w, &leave);
      EXPECT_FALSE(h.hovered()) << h.control->name << (acrossRight ? " across the right edge" : " across the bottom");
    }
  }
}

// Game code writes the Form from a timer's event, and nothing else happens before the loop is
// about to sleep: the window must show the write by then.
TEST_F(MainWindowTest, WhatTheGameWritesInATimersEventIsShownBeforeTheLoopSleeps) {
  Control& label = game.form.tickerLabel;
  QString shown;
  for (int i = 0; i < 20; ++i) QCoreApplication::processEvents();  // what showing the window brings
  QEventLoop below;
  QTimer::singleShot(0, &window, [&] {
    label.Caption = "written in the timer's event";
    QObject::connect(QAbstractEventDispatcher::instance(), &QAbstractEventDispatcher::aboutToBlock, &below, [&] {
      shown = static_cast<ControlWidget&>(widget(label)).text();
      below.quit();
    });
  });
  below.exec();
  EXPECT_EQ(shown, QStringLiteral("written in the timer's event"));
}

TEST(ClassicKeyCodeTest, MapsTheKeysThePuzzleReads) {
  const std::pair<int, int> cases[] = {{Qt::Key_Space, 32}, {Qt::Key_Left, 37}, {Qt::Key_Up, 38},
                                       {Qt::Key_Right, 39}, {Qt::Key_Down, 40},  {Qt::Key_1, 49},
                                       {Qt::Key_3, 51},     {Qt::Key_A, 65},     {Qt::Key_Shift, 0}};
  for (auto [qtKey, classic] : cases) EXPECT_EQ(ClassicKeyCode(qtKey), classic) << qtKey;
}
}  // namespace
