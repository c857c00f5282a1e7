#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QWindow>
#include <string>

#include "game/game.h"
#include "game/startup.h"
#include "core/tiles.h"
#include "shell/browser_view.h"
#include "shell/click.h"
#include "game/chrome.h"
#include "shell/control_widget.h"
#include "shell/main_window.h"
#include "shell/qt_host.h"
#include "shell/shell_fixture.h"
#include "view/pixel_box.h"
#include "shell/real_window_test.h"

namespace {
TEST(TwiceAsLargeName, GoesBeforeTheExtensionOfTheFileItself) {
  const struct {
    const char* name;
    const char* large;
  } cases[] = {{"bmp/t1.bmp", "bmp/t1@2x.bmp"}, {"pic/11.gif", "pic/11@2x.gif"}, {"bj/bj01.jpg", "bj/bj01@2x.jpg"},
               {"plain", "plain@2x"},           {"a.b/c", "a.b/c@2x"}};
  for (const auto& c : cases) EXPECT_EQ(TwiceAsLargeName(c.name), c.large) << c.name;
}

class ZoomedPictures : public ShellFixture {
 protected:
  ZoomedPictures() {
    writePicture("a.bmp", Qt::red);
    writePicture("a@2x.bmp", Qt::blue, {60, 60});
    writePicture("only.bmp", Qt::green);
  }
};

// Which file a name and ratio give: above a ratio of 1 (a zoom or the desktop's own scale) the
// twice-as-large file, read as the classic size; without one the classic picture stands in.
struct PictureCase {
  const char* name;
  double ratio;
  QColor color;
  int pixels;
};
const PictureCase kPictureCases[] = {{"a.bmp", 1, Qt::red, 30},      {"a.bmp", 1.25, Qt::blue, 60},
                                         {"a.bmp", 2, Qt::blue, 60},     {"only.bmp", 2, Qt::green, 30},
                                         {"only.bmp", 1, Qt::green, 30}};

void ExpectPicture(const QPixmap& picture, const PictureCase& c) {
  EXPECT_EQ(picture.toImage().pixelColor(5, 5), c.color);
  EXPECT_EQ(picture.width(), c.pixels);
  EXPECT_EQ(picture.deviceIndependentSize(), QSizeF(30, 30));
}

std::string Describe(const PictureCase& c) { return std::string(c.name) + " at " + std::to_string(c.ratio); }

TEST_F(ZoomedPictures, TheTwiceAsLargeFileIsChosenAboveARatioOfOne) {
  for (const PictureCase& c : kPictureCases) {
    SCOPED_TRACE(Describe(c));
    ExpectPicture(pictures.get(c.name, c.ratio), c);
  }
}

TEST_F(ZoomedPictures, TheClassicSizeNeverReadsTheLargeFiles) {
  pictures.get("a.bmp", 1);
  pictures.get("a.bmp", 1);
  EXPECT_EQ(pictures.loads(), 1u);
  pictures.get("a.bmp", 2);
  EXPECT_EQ(pictures.loads(), 2u);
}

// A picture read ahead on another thread is the one get() would read, at the size the ratio asks
// for, read once; one that does not exist or leaves the folder reads as nothing, as without it.
TEST_F(ZoomedPictures, APictureReadAheadIsTheOneAskedForReadOnce) {
  for (const PictureCase& c : kPictureCases) {
    SCOPED_TRACE(Describe(c));
    PictureCache ahead(dataDir.path());
    ahead.prefetch(c.name, c.ratio);
    ExpectPicture(ahead.get(c.name, c.ratio), c);
    ahead.get(c.name, c.ratio);
    const bool largeMissing = c.ratio > 1 && c.pixels == 30;  // the large file was looked for too
    EXPECT_EQ(ahead.loads(), largeMissing ? 2u : 1u);
  }
  PictureCache ahead(dataDir.path());
  for (const char* name : {"missing.bmp", "../a.bmp"}) {
    ahead.prefetch(name, 1);
    EXPECT_TRUE(ahead.get(name, 1).isNull()) << name;
  }
}

// The renderer places a picture box at twice its place and size and draws it from the large
// file, copied pixel for pixel; back at 100 % the classic picture returns.
TEST_F(ZoomedPictures, ARendererAtTwiceTheSizeDrawsTheLargePicture) {
  Control& box = add(ControlKind::Picture, 150, 300, 450, 450);
  box.Picture = "a.bmp";
  Control& label = add(ControlKind::Label, 0, 0, 1500, 300);
  label.Caption = "x";
  render();
  EXPECT_EQ(widget(box).geometry(), QRect(10, 20, 30, 30));
  EXPECT_EQ(centre(box), QColor(Qt::red));

  renderer->setZoom(2);
  renderer->sync();
  EXPECT_EQ(widget(box).geometry(), QRect(20, 40, 60, 60));
  EXPECT_EQ(widget(label).geometry(), QRect(0, 0, 200, 40));
  const QImage drawn = widget(box).grab().toImage();
  EXPECT_EQ(drawn.pixelColor(1, 1), QColor(Qt::blue));
  EXPECT_EQ(drawn.pixelColor(58, 58), QColor(Qt::blue));

  renderer->setZoom(1.25);
  renderer->sync();
  EXPECT_EQ(widget(box).geometry(), QRect(13, 25, 37, 38));
  EXPECT_EQ(centre(box), QColor(Qt::blue));

  renderer->setZoom(1);
  renderer->sync();
  EXPECT_EQ(widget(box).geometry(), QRect(10, 20, 30, 30));
  EXPECT_EQ(centre(box), QColor(Qt::red));
}

TEST(ZoomedFonts, TakeTheirPixelSizeTimesTheZoom) {
  ControlStyle style;
  style.fontPt = 9;  // 12 pixels at 100 %
  for (const auto& [zoom, pixels] : {std::pair{1.0, 12}, {1.25, 15}, {1.5, 18}, {2.0, 24}}) {
    EXPECT_EQ(FontFor(style, zoom).pixelSize(), pixels) << zoom;
  }
}

// The real window at 200 %: the pointer is moved onto the last hand tile and clicked there, at
// the place the zoomed window shows it, through the window as the window system delivers it, so
// the window itself finds the widget under the pointer and maps the point into it.
class ZoomedWindowTest : public RealWindowTest<Pcg32Random> {
 protected:
  ZoomedWindowTest() : RealWindowTest(99) {
    OnWindowLoad(game);
    game.form.speedBar.Value = 4;
    game.settings.zoomPercent = 200;
    window.syncFromForm();
    window.show();
  }

  // Where the zoomed window shows the middle of a control that sits on the window itself.
  static QPointF ZoomedCentre(const Control& c) {
    const PixelBox box = ZoomedBox(PixelBoxOf(c), 2);
    return QPointF(box.left + box.width / 2.0, box.top + box.height / 2.0);
  }

  void PlayerMove() {
    if (discarded || IsSettled(game.table)) return;
    if (game.table.Phase == HandPhase::ClaimOffer) return Click(*window.renderer().widgetFor(game.form.passButton));
    if (!PlayerMustDiscard(game.table)) return;
    const int last = TileCount(game.table.Hand[0]);
    Control& tile = game.form.handTiles[static_cast<std::size_t>(last - 1)];
    // A player points only at what has been drawn.
    window.syncFromForm();
    if (!window.renderer().widgetFor(tile)->isVisible()) return;
    const QPointF at = ZoomedCentre(tile);
    const double restingTop = tile.Top;
    QTest::mouseMove(window.windowHandle(), at.toPoint());
    raised = tile.Top < restingTop;
    const std::string thrown(TileAt(game.table.Hand[0], last));
    QTest::mouseClick(window.windowHandle(), Qt::LeftButton, Qt::NoModifier, at.toPoint());
    discarded = true;
    discardSeen = game.table.LastDiscarder == 0 && std::string(game.table.LastDiscard) == thrown &&
                  TileCount(game.table.Hand[0]) == last - 1;
    window.close();
  }

  bool discarded = false, discardSeen = false, raised = false;
};

TEST_F(ZoomedWindowTest, AClickOnAHandTileAtTwiceTheSizeDiscardsIt) {
  EXPECT_EQ(window.size(), QSize(1604, 1202));
  QTimer player;
  QObject::connect(&player, &QTimer::timeout, [this] { PlayerMove(); });
  player.start(10);
  Click(*window.renderer().widgetFor(game.form.shuffleButton));
  window.syncFromForm();
  Click(*window.renderer().widgetFor(game.form.dealButton));
  playHand();  // ends when the window closes
  EXPECT_TRUE(discarded);
  EXPECT_TRUE(raised) << "the pointer over the tile raises it";
  EXPECT_TRUE(discardSeen) << "the tile under the zoomed pointer is the one thrown";
}
// The member page ignored the zoom: its words stayed at the classic size on a table twice as large.
TEST_F(ZoomedWindowTest, TheMemberPageZoomsWithTheTable) {
  ChooseTab(game, 1);
  window.syncFromForm();
  auto* page = dynamic_cast<BrowserView*>(window.renderer().widgetFor(game.form.memberBrowser));
  ASSERT_NE(page, nullptr);
  EXPECT_EQ(page->zoom(), 2.0);
  game.settings.zoomPercent = 125;
  window.syncFromForm();
  EXPECT_EQ(page->zoom(), 1.25);
}
}  // namespace
