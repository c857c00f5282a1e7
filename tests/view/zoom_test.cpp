#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <vector>
#include <string>

#include "game/game.h"
#include "game/pause.h"
#include "core/random.h"
#include "game/startup.h"
#include "storage/zoom_steps.h"
#include "storage/player_prefs.h"
#include "support/fake_host.h"
#include "view/pixel_box.h"
#include "game/player_page.h"
#include "game/sound.h"
#include "game/zoom.h"

namespace {
struct WindowTable {
  Pcg32Random random{5};
  FakeHost host;
  Game game{random, host};
  WindowTable() {
    host.attach(game);
    OnWindowLoad(game);
  }
};

TEST(ZoomSetting, EachClickTakesTheNextStepAndTheNextStartKeepsIt) {
  for (int expected : {125, 150, 200, 100}) {
    WindowTable t;
    ZoomButtonClick(t.game, -1);
    EXPECT_EQ(t.game.settings.zoomPercent, expected);
    EXPECT_EQ(t.game.form.ZoomButton.Caption, "缩放：" + std::to_string(expected) + "%");
    WindowTable next;
    EXPECT_EQ(next.game.settings.zoomPercent, expected);
    EXPECT_EQ(next.game.form.ZoomButton.Caption, t.game.form.ZoomButton.Caption);
  }
}

// 200 % made a 1604 x 1202 window on any screen, and the hand row fell off a 1920 x 1080 one:
// only the steps the screen's free area holds are offered, and a larger choice draws the largest.
TEST(ZoomSetting, StepsThatDoNotFitTheScreenAreNotOffered) {
  const struct {
    int width, height, largest;
  } screens[] = {{800, 600, 100}, {1024, 768, 125}, {1280, 985, 150}, {1920, 1050, 150},
                 {1920, 1080, 150}, {1604, 1202, 200}, {2560, 1400, 200}, {1603, 1202, 150}};
  for (const auto& screen : screens) {
    WindowTable t;
    t.game.settings.zoomPercent = 200;
    OnScreenRoomKnown(t.game, screen.width, screen.height);
    EXPECT_EQ(ShownZoomPercent(t.game), screen.largest) << screen.width << "x" << screen.height;
    EXPECT_EQ(t.game.form.ZoomButton.Caption, "缩放：" + std::to_string(screen.largest) + "%");
    std::vector<int> offered;
    for (int click = 0; click < 4; ++click) {
      ZoomButtonClick(t.game, -1);
      offered.push_back(ShownZoomPercent(t.game));
    }
    for (int step : offered) EXPECT_LE(step, screen.largest) << screen.width << "x" << screen.height;
    EXPECT_EQ(*std::max_element(offered.begin(), offered.end()), screen.largest);
  }
}

TEST(ZoomSetting, KeepsTheSoundChoiceBesideIt) {
  WindowTable t;
  OnSoundButtonClicked(t.game, -1);
  ZoomButtonClick(t.game, -1);
  WindowTable next;
  EXPECT_FALSE(next.game.settings.soundOn);
  EXPECT_EQ(next.game.settings.zoomPercent, 125);
}

TEST(ZoomSetting, DoesNothingWhileThePauseCoversTheTable) {
  WindowTable t;
  TogglePause(t.game);
  ASSERT_TRUE(TablePaused(t.game));
  ZoomButtonClick(t.game, -1);
  EXPECT_EQ(t.game.settings.zoomPercent, 100);
}

// Only the offered steps are read back; anything else in the file leaves the classic size.
TEST(ZoomSetting, ReadsOnlyTheOfferedSteps) {
  const struct {
    const char* line;
    int percent;
  } cases[] = {{"zoom = 150", 150}, {"zoom=200", 200}, {"zoom = 110", 100}, {"zoom = 300", 100},
               {"zoom = 2x", 100},  {"zoom = -125", 100}, {"zoom = ", 100},  {"zoom = 1e2", 100}};
  for (const auto& c : cases) {
    std::ofstream(kPlayerPrefsFile) << "sound = 1\n" << c.line << "\n";
    WindowTable t;
    EXPECT_EQ(t.game.settings.zoomPercent, c.percent) << c.line;
  }
}

TEST(ZoomSteps, GoRoundAndAnUnknownValueStartsAgain) {
  EXPECT_EQ(NextZoomStep(100), 125);
  EXPECT_EQ(NextZoomStep(200), 100);
  EXPECT_EQ(NextZoomStep(175), 100);
  EXPECT_EQ(ZoomFactor(150), 1.5);
  EXPECT_EQ(ZoomFactor(175), 1.0);
}

PixelBox ParentBox(const Control& c) {
  if (c.parent == nullptr) return {0, 0, RoundPixels(Form::kClientWidth), RoundPixels(Form::kClientHeight)};
  const PixelBox box = PixelBoxOf(*c.parent);
  return {0, 0, box.width, box.height};
}

bool Inside(const PixelBox& inner, const PixelBox& outer) {
  return inner.left >= outer.left && inner.top >= outer.top && inner.right() <= outer.right() &&
         inner.bottom() <= outer.bottom();
}

// Every control of the window, at every step: its box is the classic one scaled (within the
// pixel rounding), what fits its panel or the window at 100 % still fits at every zoom, and
// boxes that touch still touch, so a zoomed hand shows no seams between its tiles.
TEST(ZoomedLayout, EveryControlScalesAndStaysInsideWhatHoldsIt) {
  WindowTable t;
  for (int percent : kZoomSteps) {
    const double zoom = ZoomFactor(percent);
    for (const Control* c : t.game.form.controls()) {
      const PixelBox classic = PixelBoxOf(*c);
      const PixelBox zoomed = ZoomedBox(classic, zoom);
      SCOPED_TRACE(std::string(c->name) + " at " + std::to_string(percent) + "%");
      EXPECT_NEAR(zoomed.left, classic.left * zoom, 0.5);
      EXPECT_NEAR(zoomed.top, classic.top * zoom, 0.5);
      EXPECT_NEAR(zoomed.width, classic.width * zoom, 1.0);
      EXPECT_NEAR(zoomed.height, classic.height * zoom, 1.0);
      if (Inside(classic, ParentBox(*c))) {
        EXPECT_TRUE(Inside(zoomed, ZoomedBox(ParentBox(*c), zoom)));
      }
    }
    const auto& hand = t.game.form.handTiles;
    for (std::size_t i = 0; i + 1 < hand.size(); ++i) {
      if (PixelBoxOf(hand[i]).right() != PixelBoxOf(hand[i + 1]).left) continue;
      EXPECT_EQ(ZoomedBox(PixelBoxOf(hand[i]), zoom).right(), ZoomedBox(PixelBoxOf(hand[i + 1]), zoom).left);
    }
  }
}
}  // namespace
