// The title strip in the real window: the ticker's text passes over its buttons, and a click the
// player aims at a button under the text is the button's, delivered through the window as the
// window system delivers it.
#include <gtest/gtest.h>

#include <QFontMetrics>
#include <QTest>
#include <QWindow>

#include "game/game.h"
#include "shell/control_widget.h"
#include "shell/main_window.h"
#include "support/game_fixture.h"
#include "view/pixel_box.h"

namespace {
class TitleStripShellTest : public GameFixture {
 protected:
  TitleStripShellTest() : window(game, MAJIANG_DATA_DIR) {
    game.form.tickerLabel.Caption = "新版本发布，点击https://majiang-table.net/new";
    window.syncFromForm();
    window.show();
  }
  static QPoint Centre(const Control& c) {
    const PixelBox box = PixelBoxOf(c);
    return {box.left + box.width / 2, box.top + box.height / 2};
  }
  void ClickAt(QPoint at) {
    window.syncFromForm();
    QTest::mouseClick(window.windowHandle(), Qt::LeftButton, Qt::NoModifier, at);
    window.syncFromForm();
  }

  MainWindow window;
};

TEST_F(TitleStripShellTest, TheSkinButtonUnderTheTickersTextChangesTheBackground) {
  Control& ticker = game.form.tickerLabel;
  const Control& skin = game.form.skinButton;
  for (int click = 0; click < 9; ++click) {
    // The text's start a little before the button, further left at each click as it scrolls.
    ticker.Left = skin.Left - 300 - 120 * click;
    const std::string before = game.form.windowControl.Picture;
    ClickAt(Centre(skin));
    EXPECT_NE(game.form.windowControl.Picture, before) << "click " << click;
  }
  EXPECT_TRUE(host.openedUrls.empty());
}

TEST_F(TitleStripShellTest, EveryTitleButtonUnderTheTextIsTheOneClicked) {
  Form& f = game.form;
  f.tickerLabel.Left = f.menuButton.Left - 300;
  window.syncFromForm();
  for (const Control* button : {&f.menuButton, &f.minimizeButton, &f.skinButton, &f.closeButton}) {
    const QPoint at = Centre(*button);
    EXPECT_EQ(window.childAt(at), window.renderer().widgetFor(*button)) << button->name;
  }
  // Beside the buttons the text still opens its address.
  f.tickerLabel.Left = 0;
  ClickAt({40, Centre(f.tickerLabel).y()});
  EXPECT_EQ(host.openedUrls, std::vector<std::string>{"https://majiang-table.net/new"});
}
}  // namespace

namespace {
// The ticker's face is taller than its point size: a label as high as the size cut the foot of
// every line, so "http" read "httn".
TEST(TickerLabel, HoldsAWholeLineOfItsFaceAtEveryZoom) {
  FakeHost host;
  ScriptedRandom random;
  Game game(random, host);
  const Control& ticker = game.form.tickerLabel;
  for (const double zoom : {1.0, 1.25, 1.5, 1.75, 2.0}) {
    const QFontMetrics metrics(FontFor(ticker.style, zoom));
    EXPECT_GE(ZoomedBox(PixelBoxOf(ticker), zoom).height, metrics.height()) << "at " << zoom * 100 << " %";
  }
}
}  // namespace
