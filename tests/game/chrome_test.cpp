#include "game/chrome.h"

#include <gtest/gtest.h>

#include "game/announcement.h"
#include "game/hand_start.h"
#include "game/pause.h"
#include "game/score_file.h"
#include "support/game_fixture.h"
#include "support/temp_work_dir.h"
#include "view/pixel_box.h"

namespace {
// The control a click at a point of the window lands on: of the shown controls on the window
// itself that hold the point, the one in front, as the window stacks them (the larger ZOrder,
// then the later made).
const Control* FrontAt(const Form& form, double x, double y) {
  const Control* front = nullptr;
  for (const Control* c : form.controls()) {
    if (c->parent != nullptr || c == &form.windowControl || c->kind == ControlKind::Line || !ShownOnScreen(*c)) {
      continue;
    }
    const bool inside = x >= c->Left && x < c->Left + c->Width && y >= c->Top && y < c->Top + c->Height;
    if (inside && (front == nullptr || c->ZOrder >= front->ZOrder)) front = c;
  }
  return front;
}

class Chrome : public GameFixture {
 protected:
  std::array<ControlArray<4>*, 4> Bars() {
    return {&game.form.tableTabs, &game.form.settingsTabs, &game.form.linkMatchTabs, &game.form.puzzleTabs};
  }
};

// Every tab bar, the three on the side panels included, shows the clicked tab as chosen.
TEST_F(Chrome, EveryTabBarFollowsEveryClick) {
  for (int clicked = 0; clicked < 4; ++clicked) {
    for (int bar = 0; bar < 4; ++bar) {
      Control& tab = (*Bars()[static_cast<std::size_t>(clicked)])[static_cast<std::size_t>(bar)];
      tab.onClick(game, tab.index);
      for (int t = 0; t < 4; ++t) {
        for (int b = 0; b < 4; ++b) {
          EXPECT_EQ((*Bars()[static_cast<std::size_t>(t)])[static_cast<std::size_t>(b)].Picture, TabPicture(t, t == clicked))
              << "clicked " << clicked << " on bar " << bar;
        }
      }
      for (int k = 0; k < 3; ++k) {
        EXPECT_EQ(game.form.sidePanels[static_cast<std::size_t>(k)].Visible, k == clicked - 1) << "panel " << k;
      }
    }
  }
}

TEST_F(Chrome, PanelsOpenAtTheirPlaceAndThePuzzleLoadsItsBackground) {
  game.form.sidePanels[2].Move(500, 500);
  ChooseTab(game, 3);
  EXPECT_EQ(game.form.sidePanels[2].Left, 0);
  EXPECT_EQ(game.form.sidePanels[2].Top, 460);
  EXPECT_FALSE(game.form.sidePanels[2].Picture.empty());
  EXPECT_TRUE(PuzzlePanelShown(game));
  ChooseTab(game, 0);
  EXPECT_FALSE(PuzzlePanelShown(game));
}

// The window opens on the first background; the first click used to load it again and show no
// change.
TEST_F(Chrome, EverySkinClickShowsTheNextOfTheSixBackgrounds) {
  ASSERT_EQ(game.form.windowControl.Picture, "bj/bj01.jpg");
  const char* expected[] = {"bj/bj02.jpg", "bj/bj03.jpg", "bj/bj04.jpg", "bj/bj05.jpg",
                            "bj/bj06.jpg", "bj/bj01.jpg", "bj/bj02.jpg"};
  for (const char* background : expected) {
    OnSkinButtonClicked(game, -1);
    EXPECT_EQ(game.form.windowControl.Picture, background);
  }
}

TEST_F(Chrome, OpacityBarLayersTheWindowForGood) {
  game.form.opacityBar.Value = 120;
  game.form.opacityBar.onChange(game);
  EXPECT_TRUE(game.form.Layered);
  EXPECT_EQ(game.form.windowControl.Value, 120);
  EXPECT_EQ(game.form.opacityBox.Caption, "120");
  game.form.opacityBar.Value = 255;
  game.form.opacityBar.onChange(game);
  EXPECT_TRUE(game.form.Layered);  // stays layered at 255
}

// Typing in the box changes nothing now; it is what gets saved and applied at the next start.
TEST_F(Chrome, TypedOpacityIsNotApplied) {
  TempWorkDir folder;
  Control& box = game.form.opacityBox;
  box.Caption = "60";
  if (box.onChange != nullptr) box.onChange(game);  // as the window does after every edit
  host.advance(1000);  // the timers that always run have ticked
  EXPECT_FALSE(game.form.Layered);
  EXPECT_EQ(game.form.windowControl.Value, 255);
  EXPECT_EQ(game.form.opacityBar.Value, 255);

  ASSERT_TRUE(SaveScoreFile(game, true));
  Game next(random, host);
  LoadScoreFile(next);
  EXPECT_TRUE(next.form.Layered);
  EXPECT_EQ(next.form.windowControl.Value, 60);
}

TEST_F(Chrome, SpeedBarFeedsThePause) {
  EXPECT_EQ(game.form.speedValue.Caption, "12");
  game.form.speedBar.Value = 30;
  game.form.speedBar.onChange(game);
  EXPECT_EQ(game.form.speedValue.Caption, "30");
  OnShuffleButtonClicked(game);
  OnDealButtonClicked(game);
  EXPECT_EQ(game.form.paceTimer.Interval, 600);
}

// Inside runs from 0 to the width and height, edges included; one twip past any edge is outside.
TEST_F(Chrome, HoverPicturesFollowThePointerForEachButton) {
  Control* buttons[] = {&game.form.minimizeButton, &game.form.skinButton, &game.form.closeButton};
  for (Control* button : buttons) {
    const double w = button->Width, h = button->Height;
    const std::string normal = button->Picture;
    button->onMouseMove(game, -1, w / 2, h / 2);
    const std::string over = button->Picture;
    ASSERT_NE(over, normal) << button->name;
    const struct {
      double x, y;
      bool inside;
    } points[] = {{0, 0, true},          {w, h, true},          {w, 0, true},      {0, h, true},
                  {w + 1, h / 2, false}, {w / 2, h + 1, false}, {-1, h / 2, false}, {w / 2, -1, false}};
    for (const auto& p : points) {
      button->onMouseMove(game, -1, w / 2, h / 2);
      button->onMouseMove(game, -1, p.x, p.y);
      EXPECT_EQ(button->Picture, p.inside ? over : normal) << button->name << " at " << p.x << ", " << p.y;
    }
  }
}

TEST_F(Chrome, MinimiseGoesTopmostAndTheTitleStripDragsTheWindow) {
  OnMinimizeButtonClicked(game, -1);
  EXPECT_TRUE(host.minimized);
  EXPECT_TRUE(game.form.Topmost);
  game.form.titleStrip.onMouseDown(game, -1, 100, 100);
  EXPECT_EQ(host.windowMoves, 1);
}

TEST_F(Chrome, CloseButtonSavesAndQuits) {
  TempWorkDir folder;
  OnCloseButtonClicked(game, -1);
  EXPECT_TRUE(host.quitting());
  EXPECT_TRUE(std::filesystem::exists(folder.path() / "majiang.ini"));
}
// The ticker's text runs across the title strip's buttons; a click aimed at a button under it is
// the button's, and the strip beside them still opens the notice's address.
TEST_F(Chrome, AClickOnATitleButtonUnderTheTickersTextIsTheButtons) {
  Form& f = game.form;
  f.tickerLabel.Caption = "新版本点击https://majiang-table.net/new";
  for (const Control* button : {&f.menuButton, &f.minimizeButton, &f.skinButton, &f.closeButton}) {
    const double x = button->Left + button->Width / 2, y = button->Top + button->Height / 2;
    // The text from a little before the button to well past it, tick by tick.
    for (f.tickerLabel.Left = button->Left - 300; f.tickerLabel.Left > button->Left - 3000; OnTickerScrollTick(game)) {
      EXPECT_EQ(FrontAt(f, x, y), button) << button->name << " with the ticker at " << f.tickerLabel.Left;
    }
  }
  f.tickerLabel.Left = 0;
  EXPECT_EQ(FrontAt(f, 600, f.tickerLabel.Top + 60), &f.tickerLabel);
}

// Nine clicks on the skin button while the text passes over it: nine new backgrounds, no page.
TEST_F(Chrome, SkinClicksUnderTheTickerChangeTheBackgroundAndOpenNothing) {
  Form& f = game.form;
  f.tickerLabel.Caption = "点击https://majiang-table.net";
  const Control& skin = f.skinButton;
  f.tickerLabel.Left = skin.Left - 600;
  for (int click = 0; click < 9; ++click) {
    const std::string before = f.windowControl.Picture;
    const Control* front = FrontAt(f, skin.Left + skin.Width / 2, skin.Top + skin.Height / 2);
    ASSERT_NE(front, nullptr);
    front->onClick(game, front->index);
    EXPECT_NE(f.windowControl.Picture, before) << "click " << click;
    host.advance(100);
  }
  EXPECT_TRUE(host.openedUrls.empty());
}
}  // namespace
