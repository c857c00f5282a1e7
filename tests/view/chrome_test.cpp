/*
 * Works the window's frame as a user would, by calling the handlers of tabs, skin button, bars and
 * title buttons, and then reads the result from the form's fields. Requests to the platform, such
 * as minimising or dragging, are read from the fake host, and time is read from its virtual clock.
 * Each test gets a new game from the fixture, so expected values like speed 12 and opacity 255 are
 * those of start-up.
 */
#include "view/chrome.h"

#include <gtest/gtest.h>

#include "core/pause.h"
#include "support/game_fixture.h"
#include "support/temp_work_dir.h"

namespace {
class Chrome : public GameFixture {
 protected:
  // The outer index is the tab and the inner one the bar it stands on: `(*Bars()[2])[1]` is tab 2
  // on bar 1.
  std::array<ControlArray<4>*, 4> Bars() { return {&game.form.Image18, &game.form.Image19, &game.form.Image20, &game.form.Image24}; }
};

// Every tab bar, the three on the side panels included, shows the clicked tab as chosen.
TEST_F(Chrome, EveryTabBarFollowsEveryClick) {
  for (int clicked = 0; clicked < 4; ++clicked) {
    for (int bar = 0; bar < 4; ++bar) {
      Control& tab = (*Bars()[static_cast<std::size_t>(clicked)])[static_cast<std::size_t>(bar)];
      tab.onClick(game, tab.index);
      for (int t = 0; t < 4; ++t) {
        for (int b = 0; b < 4; ++b) {
          // All sixteen pictures are compared after each click, so a bar that was not clicked must
          // follow too.
          EXPECT_EQ((*Bars()[static_cast<std::size_t>(t)])[static_cast<std::size_t>(b)].Picture, TabPicture(t, t == clicked))
              << "clicked " << clicked << " on bar " << bar;
        }
      }
      for (int k = 0; k < 3; ++k) {
        // Tab 0 opens no panel, since `k` is never -1; tab 3 opens panel 2 and hides the other
        // two.
        EXPECT_EQ(game.form.Picture12[static_cast<std::size_t>(k)].Visible, k == clicked - 1) << "panel " << k;
      }
    }
  }
}

TEST_F(Chrome, PanelsOpenAtTheirPlaceAndThePuzzleLoadsItsBackground) {
  // Moved away first, so that the place checked below can only come from `ChooseTab`.
  game.form.Picture12[2].Move(500, 500);
  ChooseTab(game, 3);
  EXPECT_EQ(game.form.Picture12[2].Left, 0);
  EXPECT_EQ(game.form.Picture12[2].Top, 460);
  EXPECT_FALSE(game.form.Picture12[2].Picture.empty());
  EXPECT_TRUE(PuzzlePanelShown(game));
  ChooseTab(game, 0);
  EXPECT_FALSE(PuzzlePanelShown(game));
}

// The window opens on the first background; the first click used to load it again and show no
// change.
TEST_F(Chrome, EverySkinClickShowsTheNextOfTheSixBackgrounds) {
  ASSERT_EQ(game.form.Form1.Picture, "bj/bj01.jpg");
  // The sixth click wraps round to the first background, and the seventh shows that the cycle goes
  // on from there.
  const char* expected[] = {"bj/bj02.jpg", "bj/bj03.jpg", "bj/bj04.jpg", "bj/bj05.jpg",
                            "bj/bj06.jpg", "bj/bj01.jpg", "bj/bj02.jpg"};
  for (const char* background : expected) {
    Picture2_Click(game, -1);
    EXPECT_EQ(game.form.Form1.Picture, background);
  }
}

TEST_F(Chrome, OpacityBarLayersTheWindowForGood) {
  game.form.HScroll1.Value = 120;
  game.form.HScroll1.onChange(game);
  EXPECT_TRUE(game.form.Layered);
  EXPECT_EQ(game.form.Form1.Value, 120);
  EXPECT_EQ(game.form.Text23.Caption, "120");
  game.form.HScroll1.Value = 255;
  game.form.HScroll1.onChange(game);
  EXPECT_TRUE(game.form.Layered);  // stays layered at 255
}

// Typing in the box changes nothing now; it is what gets saved.
TEST_F(Chrome, TypedOpacityIsNotApplied) {
  game.form.Text23.Caption = "60";
  EXPECT_FALSE(game.form.Layered);
  EXPECT_EQ(game.form.Form1.Value, 255);
}

TEST_F(Chrome, SpeedBarFeedsThePause) {
  EXPECT_EQ(game.form.Label40.Caption, "12");
  game.form.HScroll2.Value = 30;
  game.form.HScroll2.onChange(game);
  EXPECT_EQ(game.form.Label40.Caption, "30");
  Wait2(game);
  // 600 is 20 ms for each of the 30 steps; at that rate the starting 12 would give 240, so the
  // pause must have read the new value.
  EXPECT_EQ(host.now(), 600);
}

TEST_F(Chrome, HoverPicturesFollowThePointerForEachButton) {
  Control* buttons[] = {&game.form.Picture1, &game.form.Picture2, &game.form.Picture3};
  for (Control* button : buttons) {
    // Kept as a copy, because the handler replaces `Picture` and the old name is needed for both
    // comparisons.
    const std::string normal = button->Picture;
    button->onMouseMove(game, -1, button->Width / 2, button->Height / 2);
    EXPECT_NE(button->Picture, normal);
    // Leaving is reported as a move to a point outside the button, one unit below its height, and
    // the same handler has to put the normal picture back.
    button->onMouseMove(game, -1, button->Width / 2, button->Height + 1);  // out across the bottom edge
    EXPECT_EQ(button->Picture, normal);
  }
}

TEST_F(Chrome, MinimiseGoesTopmostAndTheTitleStripDragsTheWindow) {
  Picture1_Click(game, -1);
  EXPECT_TRUE(host.minimized);
  EXPECT_TRUE(game.form.Topmost);
  game.form.Image1.onMouseDown(game, -1, 100, 100);
  EXPECT_EQ(host.windowMoves, 1);
}

TEST_F(Chrome, CloseButtonSavesAndQuits) {
  // Made before the click, because the save goes to whatever folder is current; the file is looked
  // for while this object still keeps the folder alive.
  TempWorkDir folder;
  Picture3_Click(game, -1);
  EXPECT_TRUE(host.quitting());
  EXPECT_TRUE(std::filesystem::exists(folder.path() / "majiang.ini"));
}
}  // namespace
