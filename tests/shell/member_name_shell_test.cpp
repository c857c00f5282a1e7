// The member name box in the real window once the score report has written its stand-in for an
// empty name: the stand-in shows whole, and a player who clicks into it and types gets the name
// typed, not the typed letters in the middle of the stand-in.
#include <gtest/gtest.h>

#include <QLineEdit>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QTest>

#include "game/announcement.h"
#include "game/chrome.h"
#include "game/game.h"
#include "shell/main_window.h"
#include "support/game_fixture.h"

namespace {
class MemberNameShellTest : public GameFixture {
 protected:
  MemberNameShellTest() : window(game, MAJIANG_DATA_DIR) {
    ChooseTab(game, 1);
    OnReportConnected(game);
    window.syncFromForm();
    window.show();
  }
  QLineEdit& box() { return *static_cast<QLineEdit*>(window.renderer().widgetFor(game.form.memberNameBox)); }
  // Where the box shows its text, inside the frame and the margins.
  int TextRoom() {
    QLineEdit& edit = box();
    QStyleOptionFrame option;
    option.initFrom(&edit);
    option.lineWidth = edit.style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, &edit);
    const QRect contents = edit.style()->subElementRect(QStyle::SE_LineEditContents, &option, &edit);
    const QMargins margins = edit.textMargins();
    constexpr int kLineEditSideMargin = 2;  // QLineEdit's own, on each side
    return contents.width() - margins.left() - margins.right() - 2 * kLineEditSideMargin;
  }

  MainWindow window;
};

TEST_F(MemberNameShellTest, TheStandInShowsWholeAtEveryZoom) {
  for (const int percent : {100, 125, 150, 175, 200}) {
    game.settings.zoomPercent = percent;
    window.syncFromForm();
    const QString shown = box().text();
    ASSERT_EQ(shown, QStringLiteral("未输入或老版本"));
    EXPECT_LE(box().fontMetrics().horizontalAdvance(shown), TextRoom()) << "at " << percent << " %";
  }
}

TEST_F(MemberNameShellTest, TypingIntoTheStandInGivesTheTypedName) {
  QLineEdit& edit = box();
  // In the middle of the stand-in, where the player clicks.
  QTest::mouseClick(&edit, Qt::LeftButton, Qt::NoModifier, edit.rect().center());
  ASSERT_GT(edit.cursorPosition(), 0);
  for (const QChar key : QStringLiteral("Li Si")) {
    QTest::keyClick(&edit, key.toLatin1());
    window.syncFromForm();  // as the window does whenever the event loop would sleep
  }
  EXPECT_EQ(edit.text(), "Li Si");
  EXPECT_EQ(game.form.memberNameBox.Caption, "Li Si");
  EXPECT_EQ(MemberName(game), "Li Si");
}
}  // namespace
