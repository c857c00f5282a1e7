/*
 * Checks the recurring tick that keeps the table display up to date. It frames the tile the player
 * has just drawn and a discard on offer, copies each seat's scores to the board labels, and takes
 * a restored window out of the topmost band. Tests set table or form fields and then call the tick
 * directly or advance the fake clock to it, 100 ms apart. The frame keeps its place between ticks,
 * so the order of steps within a test matters.
 */
#include "game/score_board.h"

#include <gtest/gtest.h>

#include "support/game_fixture.h"

namespace {
class ScoreBoard : public GameFixture {
 protected:
  std::array<Control*, 4> Bars() {
    return {&game.form.drawMarkerLeft, &game.form.drawMarkerRight, &game.form.drawMarkerTop,
            &game.form.drawMarkerBottom};
  }
  // Slots count from zero and stand 660 apart, so for slot 2 the left bar is at 555 + 1320 = 1875.
  void ExpectMarkerAt(int k) {
    EXPECT_EQ(game.form.drawMarkerLeft.Left, 555 + 660 * k);
    EXPECT_EQ(game.form.drawMarkerRight.Left, 1260 + 660 * k);
    EXPECT_EQ(game.form.drawMarkerTop.Left, 550 + 660 * k);
    EXPECT_EQ(game.form.drawMarkerBottom.Left, 550 + 660 * k);
    for (Control* bar : Bars()) EXPECT_TRUE(bar->Visible);
  }
};

TEST_F(ScoreBoard, MarkerFramesTheFirstCopyOfTheDrawnTile) {
  // Cut to 28 characters, which is 14 tiles. Tile 13 fills slots 2, 3 and 4, and the frame goes to
  // the first of them.
  game.table.Hand[0] = std::string_view("11121313133132333435363738395555").substr(0, 28);
  game.table.LastDrawn = "13";
  OnScoreBoardTick(game);
  ExpectMarkerAt(2);
  // The bars stay in line with the hand's slots: the right bar closes slot k, not a later one.
  const Control& slot = game.form.handTiles[2];
  EXPECT_EQ(game.form.drawMarkerRight.Left, slot.Left + slot.Width);
  EXPECT_EQ(game.form.drawMarkerLeft.Left + game.form.drawMarkerLeft.Width, slot.Left);
}

TEST_F(ScoreBoard, MarkerFollowsTheLastSlot) {
  // Fourteen tiles with 59 at the end, in slot 13.
  game.table.Hand[0] = "1111121213131414151516161759";
  game.table.LastDrawn = "59";
  OnScoreBoardTick(game);
  ExpectMarkerAt(13);
}

TEST_F(ScoreBoard, MatchAcrossATileBoundaryLeavesTheMarkerAsItWas) {
  game.table.Hand[0] = "3131";
  game.table.LastDrawn = "31";
  OnScoreBoardTick(game);
  ExpectMarkerAt(0);
  // The tiles are 13 14 31 31 32, but the text "31" first occurs at offset 1, inside 13 and 14. An
  // odd offset is no tile boundary, so the frame stays at slot 0.
  game.table.Hand[0] = "1314313132";  // "31" first reads across 13|14
  OnScoreBoardTick(game);
  ExpectMarkerAt(0);
  // Hiding one bar by hand shows that such a tick leaves the bars wholly alone: it neither moves
  // them nor shows them again.
  game.form.drawMarkerTop.Visible = false;
  OnScoreBoardTick(game);
  EXPECT_FALSE(game.form.drawMarkerTop.Visible);
  game.table.LastDrawn = "57";  // not held at all
  OnScoreBoardTick(game);
  EXPECT_EQ(game.form.drawMarkerLeft.Left, 555);
}

TEST_F(ScoreBoard, MarkerDisappearsOnceTheHandHasDiscarded) {
  // Two tiles are a hand that still has to discard, like 5, 11 or 14 in the other tests. A single
  // tile is a hand that has thrown, so the frame goes even though the drawn 32 is still held.
  game.table.Hand[0] = "3132";
  game.table.LastDrawn = "32";
  OnScoreBoardTick(game);
  ExpectMarkerAt(1);
  game.table.Hand[0] = "32";
  OnScoreBoardTick(game);
  for (Control* bar : Bars()) EXPECT_FALSE(bar->Visible);
}

TEST_F(ScoreBoard, BoardCopiesTheSettlementTexts) {
  const char* hand[] = {" 300", "-100", " 0", "-200"};
  const char* total[] = {" 8300", "-50", " 8000", " 7700"};
  for (int seat = 0; seat < 4; ++seat) {
    game.form.HandScore(seat).Caption = hand[seat];
    game.form.TotalScore(seat).Caption = total[seat];
  }
  OnScoreBoardTick(game);
  // Seats 0 and 2 have heading and figure in one label. Seats 1 and 3 have a label for each, so
  // their figures stand bare and the headings in 9, 8, 2 and 3 never change. Texts are copied as
  // they are, leading space included.
  const auto& b = game.form.scoreBoardLabels;
  EXPECT_EQ(b[1].Caption, "本局： 300");
  EXPECT_EQ(b[0].Caption, "总分： 8300");
  EXPECT_EQ(b[7].Caption, "-100");
  EXPECT_EQ(b[6].Caption, "-50");
  EXPECT_EQ(b[10].Caption, "本局： 0");
  EXPECT_EQ(b[11].Caption, "总分： 8000");
  EXPECT_EQ(b[4].Caption, "-200");
  EXPECT_EQ(b[5].Caption, " 7700");
  EXPECT_EQ(b[9].Caption, "本局：");
  EXPECT_EQ(b[8].Caption, "总分：");
  EXPECT_EQ(b[2].Caption, "本局：");
  EXPECT_EQ(b[3].Caption, "总分：");
}

TEST_F(ScoreBoard, BoardShowsDesignTextsUntilTheFirstTickThenTheTotals) {
  game.form.TotalScore(1).Caption = "6500";
  EXPECT_EQ(game.form.scoreBoardLabels[6].Caption, "");
  EXPECT_EQ(game.form.scoreBoardLabels[1].Caption, "本局： 0");
  EXPECT_TRUE(game.form.scoreBoardTimer.Enabled);
  // Stops 1 ms before the first tick is due, which pins the interval at exactly 100 ms.
  host.advance(99);
  EXPECT_EQ(game.form.scoreBoardLabels[6].Caption, "");
  host.advance(1);
  EXPECT_EQ(game.form.scoreBoardLabels[6].Caption, "6500");
}

TEST_F(ScoreBoard, RestoredWindowLeavesTheTopBandWhileMinimisedItStays) {
  game.form.Topmost = true;
  host.minimized = true;
  OnScoreBoardTick(game);
  EXPECT_TRUE(game.form.Topmost);
  host.minimized = false;
  // Goes through the timer this time, so the change needs no direct call.
  host.advance(100);
  EXPECT_FALSE(game.form.Topmost);
}

// Builds a bare game without loading or ticking, so it sees the positions the form starts with.
TEST(ScoreBoardLayout, LabelsStandBesideTheirSeats) {
  ScriptedRandom random;
  FakeHost host;
  Game game(random, host);
  struct Place {
    int index;
    double left, top, width;
  };
  // Labels of one seat are stacked 315 apart, their own height: 4920, 5235, 5550, 5865 at the
  // sides and 600, 915 at the top. The two of seat 0 share one line instead.
  const Place places[] = {{1, 4560, 6435, 1215}, {0, 6000, 6435, 1575}, {9, 11055, 4920, 975}, {7, 11055, 5235, 975},
                          {8, 11055, 5550, 975}, {6, 11055, 5865, 975}, {10, 7665, 600, 1215},  {11, 7665, 915, 1575},
                          {2, 75, 4920, 975},    {4, 75, 5235, 975},    {3, 75, 5550, 975},     {5, 75, 5865, 975}};
  for (const Place& p : places) {
    const Control& label = game.form.scoreBoardLabels[static_cast<std::size_t>(p.index)];
    EXPECT_EQ(label.Left, p.left) << p.index;
    EXPECT_EQ(label.Top, p.top) << p.index;
    EXPECT_EQ(label.Width, p.width) << p.index;
    EXPECT_EQ(label.Height, 315) << p.index;
    // Labels 0 and 1 belong to the player's own seat and have an ink of their own.
    EXPECT_EQ(label.style.color, p.index <= 1 ? 0xFFE1E1U : 0x8CBEFFU) << p.index;  // light inks, read on every skin
    EXPECT_TRUE(label.style.bold);
    EXPECT_EQ(label.style.fontPt, 10.5);
    EXPECT_EQ(label.style.face, FontFace::Hei);
  }
  // These are the places for slot 0, the base to which ExpectMarkerAt adds 660 for each slot.
  const struct {
    const Control* bar;
    double left, top, width, height;
  } bars[] = {{&game.form.drawMarkerLeft, 555, 7297, 45, 1140},
              {&game.form.drawMarkerRight, 1260, 7297, 45, 1140},
              {&game.form.drawMarkerTop, 550, 7266, 750, 45},
              {&game.form.drawMarkerBottom, 550, 8369, 750, 45}};
  for (const auto& b : bars) {
    EXPECT_EQ(b.bar->Left, b.left);
    EXPECT_EQ(b.bar->Top, b.top);
    EXPECT_EQ(b.bar->Width, b.width);
    EXPECT_EQ(b.bar->Height, b.height);
  }
}
// After a pong the hand is due to discard with nothing drawn; the frame stood on whatever tile
// matched the last tile another seat had drawn.
TEST_F(ScoreBoard, MarkerOnlyFramesATileThePlayerDrew) {
  game.table.Hand[0] = "1112131415161718193132";
  game.table.LastDrawn = "13";
  game.table.LastDrawer = 0;
  OnScoreBoardTick(game);
  ExpectMarkerAt(2);
  // Hand and tile are the same as before, so only the drawer can make the frame disappear.
  game.table.LastDrawer = 2;
  OnScoreBoardTick(game);
  for (Control* bar : Bars()) EXPECT_FALSE(bar->Visible);
  // The drawer is the player again, which leaves the empty tile as the only reason for the frame
  // to stay hidden.
  game.table.LastDrawer = 0;
  game.table.LastDrawn = {};
  OnScoreBoardTick(game);
  for (Control* bar : Bars()) EXPECT_FALSE(bar->Visible) << "an empty drawn tile matches no slot";
}

// While the claim buttons stand, the discard they claim is framed; the frame goes with the offer.
TEST_F(ScoreBoard, OfferedDiscardIsFramedWhileTheOfferStands) {
  game.table.DiscardCount = 17;
  // With 17 discards on the table, the latest lies at index 16.
  const Control& tile = game.form.discardTiles[16];
  const auto& bars = game.form.offerFrameBars;
  // None of these phases has a claim open, so the frame must stay away although a discard is
  // there.
  for (HandPhase phase : {HandPhase::SeatTurn, HandPhase::PlayerTurn, HandPhase::Settled}) {
    SetOffer(game, phase);
    OnScoreBoardTick(game);
    for (const Control& bar : bars) EXPECT_FALSE(bar.Visible);
  }
  SetOffer(game, HandPhase::ClaimOffer);
  OnScoreBoardTick(game);
  for (const Control& bar : bars) EXPECT_TRUE(bar.Visible);
  // The bars come in the order left, right, top, bottom, and each touches the tile from outside
  // without covering it.
  EXPECT_EQ(bars[0].Left + bars[0].Width, tile.Left);
  EXPECT_EQ(bars[1].Left, tile.Left + tile.Width);
  EXPECT_EQ(bars[2].Top + bars[2].Height, tile.Top);
  EXPECT_EQ(bars[3].Top, tile.Top + tile.Height);
  // The phase is changed directly and not through SetOffer, so the tick itself has to notice that
  // the offer is over.
  game.table.Phase = HandPhase::Settled;
  OnScoreBoardTick(game);
  for (const Control& bar : bars) EXPECT_FALSE(bar.Visible);
}
}  // namespace
