// The window keeps one native window from start to close. The member page's browser draws
// through a texture, and a window made for plain drawing was thrown away and made anew when that
// page first showed: the window jumped to the middle of the screen, or went black for a moment.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QWindow>

#include "game/startup.h"
#include "support/scripted_random.h"
#include "shell/real_window_test.h"
#include "game/chrome.h"

namespace {
class NativeWindowTest : public RealWindowTest<ScriptedRandom> {
 protected:
  NativeWindowTest() {
    OnWindowLoad(game);  // points the member page at its local page
    window.syncFromForm();
    window.show();
    QCoreApplication::processEvents();
  }
  void Show(int tab) {
    ChooseTab(game, tab);
    window.syncFromForm();
    QCoreApplication::processEvents();
  }
};

TEST_F(NativeWindowTest, FirstShowOfEveryPanelKeepsTheNativeWindow) {
  const WId id = window.winId();
  const QWindow* handle = window.windowHandle();
  ASSERT_NE(handle, nullptr);
  for (int tab : {1, 0, 2, 3, 1}) {
    Show(tab);
    EXPECT_EQ(window.winId(), id) << "tab " << tab;
    EXPECT_EQ(window.windowHandle(), handle) << "tab " << tab;
  }
  // The page was really made: the browser view holds the engine's widget.
  const QWidget* page = window.renderer().widgetFor(game.form.memberBrowser);
  ASSERT_NE(page, nullptr);
  EXPECT_FALSE(page->findChildren<QWidget*>().isEmpty());
}
}  // namespace
