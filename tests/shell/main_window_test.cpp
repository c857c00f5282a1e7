#include "shell/main_window.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QTemporaryDir>

#include "core/game.h"
#include "shell/qt_host.h"
#include "support/scripted_random.h"

namespace {
// The real host and window over a game, working in a temporary folder so that the save on
// closing lands there.
class MainWindowTest : public ::testing::Test {
 protected:
  MainWindowTest() : host(dataDir.path()), game(random, host), window(game, dataDir.path()) {
    previousDir = QDir::currentPath();
    QDir::setCurrent(dataDir.path());
    host.attach(game, &window);
    window.syncFromForm();
    window.show();
  }
  ~MainWindowTest() override { QDir::setCurrent(previousDir); }

  QTemporaryDir dataDir;
  QString previousDir;
  ScriptedRandom random;
  QtHost host;
  Game game;
  MainWindow window;
};

TEST_F(MainWindowTest, ClosingTheWindowEndsEveryWaitAndSaves) {
  // The close arrives while the turn loop waits for the player without a deadline, as it does in
  // play; the wait must end.
  QMetaObject::invokeMethod(&window, &QWidget::close, Qt::QueuedConnection);
  host.wait(-1, [](const Game&) { return false; });
  EXPECT_TRUE(host.quitting());
  EXPECT_TRUE(QFileInfo::exists(QDir(dataDir.path()).filePath("majiang.ini")));
}

TEST_F(MainWindowTest, WindowHasTheFixedClientSize) {
  EXPECT_EQ(window.size(), QSize(802, 601));
  EXPECT_TRUE(window.windowFlags().testFlag(Qt::FramelessWindowHint));
}

TEST_F(MainWindowTest, OpacityFollowsTheLayeredForm) {
  game.form.Form1.Value = 200;
  window.syncFromForm();
  EXPECT_DOUBLE_EQ(window.windowOpacity(), 1.0);  // not layered yet
  game.form.Layered = true;
  window.syncFromForm();
  EXPECT_NEAR(window.windowOpacity(), 200 / 255.0, 0.01);
}

TEST_F(MainWindowTest, EveryControlHasAWidgetExceptTheWindowItself) {
  for (const Control* c : game.form.controls()) {
    if (c == &game.form.Form1) {
      EXPECT_EQ(window.renderer().widgetFor(*c), nullptr);
    } else {
      EXPECT_NE(window.renderer().widgetFor(*c), nullptr) << c->name;
    }
  }
}

TEST(ClassicKeyCodeTest, MapsTheKeysThePuzzleReads) {
  const std::pair<int, int> cases[] = {{Qt::Key_Space, 32}, {Qt::Key_Left, 37}, {Qt::Key_Up, 38},
                                       {Qt::Key_Right, 39}, {Qt::Key_Down, 40},  {Qt::Key_1, 49},
                                       {Qt::Key_3, 51},     {Qt::Key_A, 65},     {Qt::Key_Shift, 0}};
  for (auto [qtKey, classic] : cases) EXPECT_EQ(ClassicKeyCode(qtKey), classic) << qtKey;
}
}  // namespace
