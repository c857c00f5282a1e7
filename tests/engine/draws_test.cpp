/*
 * Draws tiles from a table whose wall is known and checks the wall, the hands and the settlement.
 * Deal sets the table up from a list of tiles; a test may then change slots or hands before it
 * draws. Ordinary draws go up from slot 52 and replacement draws come in from the far end, and
 * both lower the same WallLeft, so the hard cases are where the two meet. The last group plays
 * random turns and counts the whole set after each draw.
 */
#include "engine/draws.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <random>
#include <string>
#include <vector>

#include "core/hand_ops.h"
#include "core/sort.h"
#include "core/wall.h"
#include "support/game_fixture.h"
#include "view/view_ops.h"

namespace {
// A dealt table: the wall in code order (or shuffled), 13 tiles to each seat as the deal takes
// them, 56 tiles left to draw from slot 52.
class Draws : public GameFixture {
 protected:
  Draws() { Deal(FreshTileSet()); }

  void Deal(const std::array<TileCode, 108>& tiles) {
    std::copy(tiles.begin(), tiles.end(), game.table.Wall.begin());
    game.table.Wall[108] = TileCode{};
    // Three seats take 13 slots in a row from 0, 14 and 27. Seat 3 takes 40 to 51 and then slot
    // 13, which the others leave free, so slots 0 to 51 are each dealt once.
    const int first[4] = {0, 14, 27, 40};
    for (int seat = 0; seat < 4; ++seat) {
      HandString hand;
      for (int i = 0; i < (seat == 3 ? 12 : 13); ++i) hand.append(game.table.Wall[static_cast<std::size_t>(first[seat] + i)]);
      if (seat == 3) hand.append(game.table.Wall[13]);
      game.table.Hand[static_cast<std::size_t>(seat)] = SortTiles(hand);
    }
    game.table.WallPos = 52;
    game.table.WallLeft = 56;
    game.table.KongDraws = 0;
    // Picture k belongs to slot 52 + k. They are shown again here because a test may deal a second
    // time.
    for (int k = 0; k < 56; ++k) SetVisible(game.form.WallTiles(), k, true);
  }

  // Seat 0 is never tested for a win on an ordinary draw; its hand is thrown away after each
  // draw so that it never fills up.
  void HumanDraws(int n) {
    for (int i = 0; i < n; ++i) {
      DrawTile(game.play, 0);
      game.table.Hand[0].clear();
    }
  }
  // A replacement draw for a seat with no hand to win with.
  void ReplacementDraw() {
    game.table.Hand[1].clear();
    DrawReplacementTile(game.play, 1);
  }
  // A win settles the hand too, so the drawn-hand count is needed to tell the two endings apart.
  bool SettledAsDrawn() { return IsSettled(game.table) && game.table.Stats.drawnHands == 1; }
};

// kongsFirst and ordinaryDraws add up to the 56 tiles left, and lastSlot is where the last
// ordinary draw must land. One kong takes slot 106, so the draws step over it to 107; two kongs
// take 106 and 107, so they end at 105.
struct WallEndCase {
  const char* name;
  int kongsFirst;
  int ordinaryDraws;
  int lastSlot;
};
void PrintTo(const WallEndCase& c, std::ostream* os) { *os << c.name; }

class WallEnd : public Draws, public ::testing::WithParamInterface<WallEndCase> {};

TEST_P(WallEnd, OrdinaryDrawsStepOverReplacementSlotsAndEndAsDrawn) {
  const WallEndCase& c = GetParam();
  // Copied before any draw, because a replacement draw overwrites its slot with "99" and the tile
  // could no longer be looked up there.
  const WallSlots original = game.table.Wall;
  for (int i = 0; i < c.kongsFirst; ++i) ReplacementDraw();
  HumanDraws(c.ordinaryDraws);
  EXPECT_FALSE(IsSettled(game.table));
  EXPECT_EQ(game.table.WallLeft, 0);
  EXPECT_EQ(game.table.LastDrawn, original[static_cast<std::size_t>(c.lastSlot)]);
  EXPECT_EQ(game.table.Stats.draws, static_cast<std::uint64_t>(c.kongsFirst + c.ordinaryDraws));
  // The wall is empty now, so this draw settles the hand instead of adding a tile; taking the last
  // tile did not settle it.
  DrawTile(game.play, 0);
  EXPECT_TRUE(SettledAsDrawn());
  EXPECT_EQ(game.table.WallLeft, 0);
  EXPECT_TRUE(game.table.Hand[0].empty());
}

INSTANTIATE_TEST_SUITE_P(Kongs, WallEnd,
                         ::testing::Values(WallEndCase{"NoKong", 0, 56, 107}, WallEndCase{"OneKong", 1, 55, 107},
                                           WallEndCase{"TwoKongs", 2, 54, 105}),
                         [](const ::testing::TestParamInfo<WallEndCase>& info) { return info.param.name; });

TEST_F(Draws, OrdinaryDrawTakesTheNextSlotAndKeepsTheHandSorted) {
  // 11 is the lowest code, so it belongs at the front of the hand; a tile merely added at the end
  // would fail the sort check below.
  game.table.Wall[52] = "11";
  DrawTile(game.play, 2);
  EXPECT_EQ(game.table.WallPos, 53);
  EXPECT_EQ(game.table.WallLeft, 55);
  EXPECT_EQ(game.table.LastDrawer, 2);
  EXPECT_EQ(game.table.LastDrawn.view(), "11");
  EXPECT_EQ(game.table.Hand[2].size(), 28U);
  EXPECT_EQ(SortTiles(game.table.Hand[2]).view(), game.table.Hand[2].view());
  EXPECT_EQ(game.table.Wall[52].view(), "11");  // ordinary draws leave no mark; the view hides the picture
}

TEST_F(Draws, ReplacementDrawsFollowTheListThenGoOnInward) {
  // The list goes inward two slots at a time, with the lower slot of each pair first.
  // ReplacementSlot counts from 1.
  const int expected[] = {106, 107, 104, 105, 102, 103, 100, 101, 98, 99, 96, 97, 94, 95};
  for (int n = 1; n <= 14; ++n) EXPECT_EQ(ReplacementSlot(n), expected[n - 1]) << n;
  const WallSlots original = game.table.Wall;
  for (int n = 1; n <= 14; ++n) {
    ReplacementDraw();
    const int slot = expected[n - 1];
    EXPECT_EQ(game.table.LastDrawn, original[static_cast<std::size_t>(slot)]) << n;
    EXPECT_EQ(game.table.Wall[static_cast<std::size_t>(slot)].view(), "99");
    EXPECT_FALSE(IsVisible(game.form.WallTiles(), slot - 52));
  }
  EXPECT_EQ(game.table.KongDraws, 14);
  EXPECT_EQ(game.table.WallLeft, 42);
  EXPECT_EQ(game.table.LastDrawer, 1);
}

TEST_F(Draws, ReplacementSlotAlreadyDrawnTakesTheLastUndrawnTile) {
  const WallSlots original = game.table.Wall;
  HumanDraws(55);  // slots 52..106; 107 is the one tile left
  ASSERT_EQ(game.table.WallLeft, 1);
  ReplacementDraw();  // its slot 106 has gone already
  EXPECT_EQ(game.table.LastDrawn, original[107]);
  EXPECT_EQ(game.table.Wall[107].view(), "99");
  EXPECT_EQ(game.table.WallLeft, 0);
  // A replacement that takes the last tile and does not win ends the hand in the same call, unlike
  // an ordinary draw of the last tile.
  EXPECT_TRUE(SettledAsDrawn());
}

TEST_F(Draws, ReplacementSlotAlreadyDrawnWithNothingLeftEndsAsDrawn) {
  ReplacementDraw();  // 106
  HumanDraws(55);     // 52..105, then over 106 to 107
  ASSERT_EQ(game.table.WallLeft, 0);
  game.table.Hand[2] = "1111";
  DrawReplacementTile(game.play, 2);  // slot 107 was taken by the last ordinary draw
  EXPECT_TRUE(SettledAsDrawn());
  EXPECT_EQ(game.table.Hand[2].view(), "1111");
  EXPECT_EQ(game.table.WallLeft, 0);
  // The draw is counted although no tile was handed out, so the count goes from 1 to 2 while the
  // hand stays as it was.
  EXPECT_EQ(game.table.KongDraws, 2);
}

TEST_F(Draws, ComputerSeatWinsAtOnceOnACompletingOrdinaryDraw) {
  // Three 11s, the runs 12 13 14, 31 32 33 and 35 36 37, and a single 55 that waits for its pair.
  game.table.Hand[1] = "11111112131431323335363755";
  game.table.Wall[52] = "55";
  // The kong raises the payment from each other seat to 3, so the winner gets 9 rather than 6.
  game.table.Melds[static_cast<std::size_t>(1)].kongs = 1;
  DrawTile(game.play, 1);
  EXPECT_TRUE(IsSettled(game.table));
  EXPECT_EQ(game.table.Stats.selfDraws, 1U);
  EXPECT_EQ(game.table.Stats.winTests, 1U);
  const char* expected[] = {"-3", "9", "-3", "-3"};
  for (int seat = 0; seat < 4; ++seat) EXPECT_EQ(game.form.HandResult(seat).Caption, expected[seat]);
}

TEST_F(Draws, HumanOrdinaryDrawIsNeverSettledByTheDraw) {
  game.table.Hand[0] = "11111112131431323335363755";
  game.table.Wall[52] = "55";
  DrawTile(game.play, 0);
  EXPECT_FALSE(IsSettled(game.table));
  EXPECT_EQ(game.table.Hand[0].size(), 28U);
  // Zero tests shows that the draw did not look for a win at all, though the 55 completes this
  // hand.
  EXPECT_EQ(game.table.Stats.winTests, 0U);
  EXPECT_EQ(game.table.Stats.draws, 1U);
}

class ReplacementWin : public Draws, public ::testing::WithParamInterface<int> {};

TEST_P(ReplacementWin, CompletingReplacementTileIsSettledAsSelfDraw) {
  const int seat = GetParam();
  // Ten tiles rather than thirteen, as the kong stands outside the hand: three runs and a 55 that
  // needs its pair. Slot 106 is the first replacement slot, so the 55 put there is the tile drawn.
  // Seat 0 is settled here too, unlike on an ordinary draw.
  game.table.Hand[static_cast<std::size_t>(seat)] = "12131431323335363755";
  game.table.Wall[106] = "55";
  game.table.Melds[static_cast<std::size_t>(seat)].kongs = 1;
  DrawReplacementTile(game.play, seat);
  EXPECT_TRUE(IsSettled(game.table));
  EXPECT_EQ(game.table.Stats.selfDraws, 1U);
  EXPECT_EQ(game.form.ResultRemark(seat).Caption, "自摸");
  for (int s = 0; s < 4; ++s) EXPECT_EQ(game.form.HandResult(s).Caption, s == seat ? "9" : "-3");
}

INSTANTIATE_TEST_SUITE_P(EverySeat, ReplacementWin, ::testing::Values(0, 1, 2, 3));

TEST_F(Draws, NothingIsDrawnOnceTheHandIsOver) {
  game.table.Phase = HandPhase::Settled;
  // Copies taken before the calls, so that a change to any slot or hand would show.
  const WallSlots wall = game.table.Wall;
  const auto hands = game.table.Hand;
  DrawTile(game.play, 1);
  DrawReplacementTile(game.play, 2);
  EXPECT_EQ(game.table.Wall, wall);
  EXPECT_EQ(game.table.Hand, hands);
  EXPECT_EQ(game.table.WallPos, 52);
  EXPECT_EQ(game.table.WallLeft, 56);
  EXPECT_EQ(game.table.KongDraws, 0);
  EXPECT_EQ(game.table.Stats.settlements, 0U);
}

// Every tile is somewhere exactly once: undrawn in the wall, in a hand, or set aside in a meld
// or a discard. Fault guarded: a replacement draw handing out a slot an ordinary draw took.
class TileAccounting : public Draws, public ::testing::WithParamInterface<unsigned> {
 protected:
  // Counts the tiles left by looking at the slots, as a check on WallLeft. The scan must begin at
  // WallPos because ordinary draws leave their tile standing in the slot; replacement draws
  // further on are known by their "99".
  int Undrawn() {
    int n = 0;
    for (int slot = std::max(game.table.WallPos, 52); slot <= 107; ++slot) {
      const TileCode& t = game.table.Wall[static_cast<std::size_t>(slot)];
      if (!t.empty() && t.view() != "99") ++n;
    }
    return n;
  }
  void ExpectEveryTileOnce(const std::vector<TileCode>& setAside) {
    std::map<std::string, int> count;
    for (int slot = std::max(game.table.WallPos, 52); slot <= 107; ++slot) {
      const TileCode& t = game.table.Wall[static_cast<std::size_t>(slot)];
      if (!t.empty() && t.view() != "99") ++count[t.str()];
    }
    for (const SeatHand& hand : game.table.Hand) {
      for (int i = 1; i <= TileCount(hand); ++i) ++count[std::string(TileAt(hand, i))];
    }
    for (const TileCode& t : setAside) ++count[t.str()];
    // A kind that is gone altogether has no entry in the map, so the loop below could not notice
    // it; the number of kinds does.
    ASSERT_EQ(count.size(), 27U);
    for (const auto& [code, n] : count) ASSERT_EQ(n, 4) << code;
    ASSERT_EQ(game.table.WallLeft, Undrawn());
  }
};

TEST_P(TileAccounting, DrawsAndKongsAccountForAllTilesAfterEveryDraw) {
  std::mt19937 choice(GetParam());
  std::array<TileCode, 108> tiles = FreshTileSet();
  std::shuffle(tiles.begin(), tiles.end(), choice);
  Deal(tiles);
  std::vector<TileCode> setAside;
  // The hand must not be empty, since its tile count is the divisor; the callers below check that
  // first. The tile is stored before it is taken out, while its position still holds it.
  auto setAsideTile = [&](int seat) {
    SeatHand& hand = game.table.Hand[static_cast<std::size_t>(seat)];
    const int i = 1 + static_cast<int>(choice() % static_cast<unsigned>(TileCount(hand)));
    setAside.emplace_back(TileAt(hand, i));
    TakeTileOut(hand, i);
  };
  // A turn that does not end the hand uses up one of the 56 tiles, so the hand is over by the 57th
  // turn; 200 is just a ceiling that keeps the loop finite.
  for (int turn = 0; turn < 200 && !IsSettled(game.table); ++turn) {
    const int seat = static_cast<int>(choice() % 4);
    const SeatHand& hand = game.table.Hand[static_cast<std::size_t>(seat)];
    // Stands for a kong in about two turns of five: three tiles leave the hand and a replacement
    // comes in. The three need not match, as it is the accounting that is tested.
    if (TileCount(hand) >= 3 && choice() % 5 < 2) {
      for (int i = 0; i < 3; ++i) setAsideTile(seat);
      DrawReplacementTile(game.play, seat);
    } else {
      DrawTile(game.play, seat);
    }
    ExpectEveryTileOnce(setAside);
    // Stands for the discard, and leaves at least one tile in the hand.
    if (!IsSettled(game.table) && TileCount(hand) > 1) setAsideTile(seat);
  }
  ASSERT_TRUE(IsSettled(game.table));
  // A win can come with tiles still in the wall, but a drawn hand must have used them up.
  if (game.table.Stats.drawnHands == 1) {
    EXPECT_EQ(Undrawn(), 0);
  }
  EXPECT_GE(game.table.WallLeft, 0);
}

// The upper end of Range is left out, so the seeds are 1 to 200.
INSTANTIATE_TEST_SUITE_P(Seeds, TileAccounting, ::testing::Range(1U, 201U));
// The settlement stops the hand redraw timer at once, so the draw itself hides the wall picture
// of the tile it took; a computer's self-drawn winning tile left the wall showing it.
TEST_F(Draws, SelfDrawnWinningTileLeavesTheWallAtOnce) {
  game.table.Wall[52] = "59";
  // Four runs, 11 to 19 and 31 to 33, and a single 59, so the 59 in slot 52 wins. Picture 0 is
  // that slot; picture 1 must stay, as its tile has not been drawn.
  game.table.Hand[1] = "11121314151617181931323359";
  DrawTile(game.play, 1);
  ASSERT_TRUE(IsSettled(game.table));
  EXPECT_FALSE(IsVisible(game.form.WallTiles(), 0));
  EXPECT_TRUE(IsVisible(game.form.WallTiles(), 1));
}
}  // namespace
