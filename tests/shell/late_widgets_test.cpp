// Widgets are made when their control is first shown. A panel first shown late must look and
// behave as it would had every widget been made with the window.
#include <gtest/gtest.h>

#include <QDir>
#include <QImage>
#include <QLineEdit>
#include <QTemporaryDir>
#include <vector>

#include "game/game.h"
#include "game/startup.h"
#include "shell/main_window.h"
#include "shell/qt_host.h"
#include "support/scripted_random.h"
#include "game/chrome.h"
#include "game/language_switch.h"

namespace {
// A started table with the generator's pictures, its files in a temporary folder.
struct StartedTable {
  explicit StartedTable(const QString& folder) : host(folder), game(random, host), window(game, MAJIANG_DATA_DIR) {
    host.attach(game, &window);
    OnWindowLoad(game);
    ChooseStartLanguage(game, Language::Chinese, Language::Chinese);
  }

  ScriptedRandom random;
  QtHost host;
  Game game;
  MainWindow window;
};

class LateWidgets : public ::testing::Test {
 protected:
  LateWidgets() {
    previousDir_ = QDir::currentPath();
    QDir::setCurrent(folder_.path());
    // The late window starts as the program does; the other has every widget made and brought
    // in line before it is shown, as the window once did.
    late_.window.showBeforeControls();
    late_.window.syncFromForm();
    for (const Control* c : made_.game.form.controls()) made_.window.renderer().widgetFor(*c);
    made_.window.syncFromForm();
    made_.window.show();
  }
  ~LateWidgets() override { QDir::setCurrent(previousDir_); }

  void onBoth(void (*change)(Game&, int), int argument) {
    for (StartedTable* t : {&late_, &made_}) {
      change(t->game, argument);
      t->window.syncFromForm();
    }
  }

  QTemporaryDir folder_;
  QString previousDir_;
  StartedTable late_{folder_.path()};
  StartedTable made_{folder_.path()};
};

// Where the text boxes stand, in the order the Tab key visits them.
std::vector<QPoint> TabStops(QWidget& window) {
  std::vector<QPoint> stops;
  for (QWidget* w = window.nextInFocusChain(); w != &window; w = w->nextInFocusChain()) {
    if (qobject_cast<QLineEdit*>(w) != nullptr && w->isVisible()) stops.push_back(w->mapTo(&window, QPoint(0, 0)));
  }
  return stops;
}

TEST_F(LateWidgets, TheStartScreenMakesOnlyWhatItShows) {
  const auto made = [](StartedTable& t) { return t.window.findChildren<QWidget*>().size(); };
  EXPECT_LT(made(late_), made(made_) / 2);
}

// Each tab in turn, in both languages: the late window draws the same pixels and keeps the text
// boxes' Tab order.
TEST_F(LateWidgets, PanelsShownLaterLookAsIfMadeAtStart) {
  for (int round = 0; round < 2; ++round) {
    for (int tab : {1, 2, 3, 0}) {
      onBoth(ChooseTab, tab);
      const QImage late = late_.window.grab().toImage();
      ASSERT_EQ(late, made_.window.grab().toImage()) << "tab " << tab << " round " << round;
      EXPECT_EQ(TabStops(late_.window), TabStops(made_.window)) << "tab " << tab;
    }
    onBoth(LanguageButtonClick, 0);
  }
}
}  // namespace
