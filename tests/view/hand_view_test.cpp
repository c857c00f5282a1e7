/*
 * Checks how the hands, the discards and the wall on the form follow the table's data, and how the
 * slot helpers treat their arguments. The tests put tile strings, two characters a tile, or a wall
 * position into the game's table, run a redraw and read back what the controls show. The form
 * changes only when a redraw runs, called directly or by its timer, so the table must be set
 * first.
 */
#include "view/hand_view.h"

#include <gtest/gtest.h>

#include "support/game_fixture.h"
#include "view/view_ops.h"

namespace {
class HandView : public GameFixture {};

// Slot k stands in row k / 14, column k % 14, with 360 between columns and 720 between rows. Slot
// 69 is row 4, column 13: left 3360 + 13 * 360 = 8040, top 3000 + 4 * 720 = 5880.
TEST_F(HandView, DiscardSlotsStandInRowsOfFourteen) {
  Area discards = game.form.Discards();
  ASSERT_EQ(discards.size(), 70U);
  EXPECT_EQ(PositionOf(discards, 0).Left, 3360);
  EXPECT_EQ(PositionOf(discards, 0).Top, 3000);
  EXPECT_EQ(PositionOf(discards, 14).Left, 3360);
  EXPECT_EQ(PositionOf(discards, 14).Top, 3720);
  EXPECT_EQ(PositionOf(discards, 69).Left, 8040);
  EXPECT_EQ(PositionOf(discards, 69).Top, 5880);
}

// A tile's first digit picks the picture's letter and its second the number: slot 4 holds 33, so
// d3.
TEST_F(HandView, ThirteenTilesShowSlotsZeroToTwelveAndHideTheLast) {
  game.table.Hand[0] = "11131531333539515355575919";
  OnHandRedrawTick(game);
  Area hand = game.form.OwnHand();
  for (int k = 0; k < 13; ++k) EXPECT_TRUE(IsVisible(hand, k)) << k;
  EXPECT_FALSE(IsVisible(hand, 13));
  EXPECT_EQ(hand[0].Picture, "bmp/t1.bmp");
  EXPECT_EQ(hand[4].Picture, "bmp/d3.bmp");
  EXPECT_EQ(hand[12].Picture, "bmp/t9.bmp");
}

TEST_F(HandView, FourteenTilesShowEverySlotAndAShorterHandHidesTheRest) {
  game.table.Hand[0] = "1111111112121212131313131414";
  OnHandRedrawTick(game);
  for (int k = 0; k < 14; ++k) EXPECT_TRUE(IsVisible(game.form.OwnHand(), k)) << k;
  // Going from fourteen tiles to two on the same form proves that a redraw also hides slots left
  // over from a longer hand.
  game.table.Hand[0] = "1414";
  OnHandRedrawTick(game);
  for (int k = 0; k < 14; ++k) EXPECT_EQ(IsVisible(game.form.OwnHand(), k), k < 2) << k;
  // A hidden slot keeps the picture it had; only showing matters.
  EXPECT_EQ(game.form.OwnHand()[5].Picture, "bmp/t2.bmp");
}

struct StripCase {
  int tiles;
  double sideHeight, sideTop, topWidth, topLeft;
};
// GoogleTest finds this by argument-dependent lookup and names a failing case by its tile count
// instead of dumping its bytes.
void PrintTo(const StripCase& c, std::ostream* os) { *os << c.tiles << " tiles"; }

class BackStrips : public GameFixture, public ::testing::WithParamInterface<StripCase> {};

TEST_P(BackStrips, AreCutToTheTilesHeldAndCentred) {
  const StripCase c = GetParam();
  for (int seat = 1; seat < 4; ++seat) game.table.Hand[static_cast<std::size_t>(seat)] = std::string(2 * c.tiles, '1');
  OnHandRedrawTick(game);
  for (const Control* side : {&game.form.rightBacks, &game.form.leftBacks}) {
    EXPECT_DOUBLE_EQ(side->Height, c.sideHeight);
    EXPECT_NEAR(side->Top, c.sideTop, 1e-9);
  }
  EXPECT_DOUBLE_EQ(game.form.topBacks.Width, c.topWidth);
  EXPECT_NEAR(game.form.topBacks.Left, c.topLeft, 1e-9);
  // Only the length along the seat's side changes.
  EXPECT_EQ(game.form.rightBacks.Left, 10170);
  EXPECT_EQ(game.form.leftBacks.Width, 240);
  EXPECT_EQ(game.form.topBacks.Top, 1560);
}

// A side strip is 391.5 a tile plus 279 long, so 13 tiles give 5368.5; the top strip is 393.5 a
// tile. Its left edge moves in by half of that for each tile fewer, which keeps its middle at
// 6678.5.
INSTANTIATE_TEST_SUITE_P(HandSizes, BackStrips,
                         ::testing::Values(StripCase{13, 5368.5, 1615.715, 5115.5, 4120.75},
                                           StripCase{14, 5760, 1410, 5509, 3924},
                                           StripCase{1, 670.5, 4084.295, 393.5, 6481.75}));

TEST_F(HandView, StripsFollowEachSeatSeparately) {
  game.table.Hand[1] = std::string(26, '1');
  game.table.Hand[3] = std::string(20, '1');
  OnHandRedrawTick(game);
  EXPECT_DOUBLE_EQ(game.form.rightBacks.Height, 5368.5);
  EXPECT_DOUBLE_EQ(game.form.leftBacks.Height, 10 * 391.5 + 279);
}

// The picture hidden is WallPos - 53, so 53 hides slot 0 and 108 hides slot 55. It depends on the
// position alone, which is why a second tick at 53 leaves slot 1 showing.
TEST_F(HandView, WallPictureOfTheLatestDrawIsHidden) {
  Area wall = game.form.WallTiles();
  for (int k = 0; k < 56; ++k) SetVisible(wall, k, true);
  game.table.WallPos = 52;
  HideDrawnWallTile(game.form, game.table);  // before the first draw: index -1, nothing
  for (int k = 0; k < 56; ++k) EXPECT_TRUE(IsVisible(wall, k));
  game.table.WallPos = 53;
  OnHandRedrawTick(game);
  OnHandRedrawTick(game);
  EXPECT_FALSE(IsVisible(wall, 0));
  EXPECT_TRUE(IsVisible(wall, 1));
  game.table.WallPos = 108;
  HideDrawnWallTile(game.form, game.table);
  EXPECT_FALSE(IsVisible(wall, 55));
}

TEST_F(HandView, RefreshRunsEveryHundredMillisecondsWhileEnabled) {
  game.form.handRedrawTimer.Enabled = true;
  game.table.Hand[0] = "1112";
  host.advance(99);
  EXPECT_TRUE(IsVisible(game.form.OwnHand(), 13));  // design state until the first tick
  host.advance(1);
  EXPECT_FALSE(IsVisible(game.form.OwnHand(), 13));
}

TEST(ViewOps, IndexOutsideTheAreaDoesNothing) {
  ControlArray<3> slots{};
  Area area = slots;
  // 3 is the first index past the end, the likeliest slip.
  for (int k : {-1, 3, 100}) {
    SetPicture(area, k, "bmp/t1.bmp");
    SetVisible(area, k, true);
    MoveTo(area, k, 5, 5);
    SetZOrder(area, k, ZOrderPosition::Front);
    FillSlot(area, k, "bmp/t1.bmp");
    EXPECT_FALSE(IsVisible(area, k));
    EXPECT_EQ(PositionOf(area, k).Left, 0);
  }
  // The real slots must still be untouched, so a bad index is neither clamped nor wrapped onto one
  // of them.
  for (const Control& c : slots) {
    EXPECT_TRUE(c.Picture.empty());
    EXPECT_EQ(c.Left, 0);
    EXPECT_EQ(c.ZOrder, 0);
  }
}

TEST(ViewOps, FrontAndBackStackAgainstTheOtherSlots) {
  ControlArray<3> slots{};
  SetZOrder(slots, 1, ZOrderPosition::Front);
  SetZOrder(slots, 2, ZOrderPosition::Back);
  EXPECT_GT(slots[1].ZOrder, slots[0].ZOrder);
  EXPECT_LT(slots[2].ZOrder, slots[0].ZOrder);
}
}  // namespace
