#pragma once
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QEventLoop>
#include <QTemporaryDir>

#include "game/game.h"
#include "shell/form_renderer.h"
#include "shell/main_window.h"
#include "shell/qt_host.h"

// The real host and window over a game, working in a temporary folder so that what the game saves
// (the score file on closing, the player's preferences) lands there.
template <typename RandomSource>
class RealWindowTest : public ::testing::Test {
 protected:
  template <typename... Seed>
  explicit RealWindowTest(Seed... seed)
      : random(seed...), host(dataDir.path()), game(random, host), window(game, dataDir.path()) {
    previousDir = QDir::currentPath();
    QDir::setCurrent(dataDir.path());
    host.attach(game, &window);
  }
  ~RealWindowTest() override { QDir::setCurrent(previousDir); }

  QWidget& widget(const Control& c) { return *window.renderer().widgetFor(c); }
  // The hand in play, played on by the window's own event loop to its settlement's last pause.
  void playHand() {
    while (game.play.run.wait != HandWait::Nothing && !host.quitting()) {
      QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents, 50);
    }
  }

  QTemporaryDir dataDir;
  QString previousDir;
  RandomSource random;
  QtHost host;
  Game game;
  MainWindow window;
};
