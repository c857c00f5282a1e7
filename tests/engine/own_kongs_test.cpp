/*
 * Sets up a table by hand and tests a seat's kong from its own tiles: first the question whether
 * one is possible, then the declaration itself. A declaration moves the tiles to the melds, draws
 * a replacement, checks for wins and, if the hand is still open, discards. Hands are strings of
 * two-character tile codes, so 11121355 is four tiles. The replacement is fixed before the step
 * runs, which makes the final hand and discard predictable.
 */
#include "engine/own_kongs.h"

#include <gtest/gtest.h>

#include "rules/rules_table.h"
#include "view/view_ops.h"

namespace {

// The list in melds does not own its strings' array, which lives only as long as the local table
// of cases; a case copied out of the test must not outlive it.
struct CanKongCase {
  const char* hand;
  std::initializer_list<const char*> melds;
  int expected;
  const char* why;
};

class CanDeclareOwnKongTest : public RulesTable {};

TEST_F(CanDeclareOwnKongTest, FindsFourOfAKindOrAPongsFourthTile) {
  const CanKongCase cases[] = {
      {"1137373737", {}, 1, "four of a kind"},
      {"1333333335", {}, 0, "33333333 straddles tiles: only three 33"},
      {"1133333333", {}, 1, "four whole 33"},
      {"37373737", {}, 0, "a waiting hand never kongs"},
      {"11151617181919", {}, 0, "14 characters: waiting"},
      {"1115161718", {"15"}, 1, "the fourth tile of a pong"},
      {"1115161718", {"19", "33"}, 0, "no tile of any meld"},
      {"1116171819", {"15"}, 0, "the pong's tile is not held"},
  };
  for (const CanKongCase& c : cases) {
    // All cases share one table, so the melds of the case before are emptied first.
    game.table.Melds[1] = {};
    Melds(1, c.melds);
    game.table.Hand[1] = c.hand;
    EXPECT_EQ(CanDeclareOwnKong(game.table, 1), c.expected) << c.hand << ": " << c.why;
  }
}

// The hand is the one that answers 1 above with a pong of 15, so only the zero meld count makes
// the answer 0.
TEST_F(CanDeclareOwnKongTest, ReadsOnlyTheCellsUpToTheMeldCount) {
  game.table.Hand[2] = "1115161718";
  game.table.Melds[2].melds[0].tile = "15";  // a stale cell with no meld counted
  EXPECT_EQ(CanDeclareOwnKong(game.table, 2), 0);
}

class DeclareOwnKongTest : public RulesTable {};

// Eight tiles lose the four 37 and draw 59; 59 is thrown again, leaving 11 12 13 55.
TEST_F(DeclareOwnKongTest, ConcealedKongRecordsDrawsAndDiscards) {
  Melds(1, {"15", "19"});
  game.table.Hand[1] = "1112133737373755";
  game.table.LastDrawn = "37";
  Replacements({"59"});
  const int wallLeft = game.table.WallLeft;
  RunStep(game, host, [&] { return DeclareOwnKong(game.play, 1); });
  EXPECT_EQ(MeldCount(game.table, 1), 3);
  EXPECT_EQ(MeldCount(game.table, 1), 3);
  EXPECT_EQ(MeldTile(game.table, 1, 3), "37");
  EXPECT_EQ(KongCount(game.table, 1), 1);
  EXPECT_EQ(game.table.WallLeft, wallLeft - 1);
  EXPECT_EQ(game.table.LastDiscard.view(), "59");  // the replacement tile, alone at the top
  EXPECT_EQ(game.table.LastDiscarder, 1);
  EXPECT_EQ(game.table.Hand[1].view(), "11121355");
  EXPECT_EQ(game.table.CurrentSeat, 1);
  EXPECT_EQ(game.table.Stats.kongs, 1U);
  // With four cells to a meld, index 11 is the last cell of the third meld.
  EXPECT_TRUE(IsVisible(game.form.MeldArea(1), 4 * 3 - 1));  // the concealed kong is drawn
}

// The last drawn tile is 35, yet 12 is declared: four in hand need not include the tile just
// drawn.
TEST_F(DeclareOwnKongTest, MakesOnlyTheLowestOfTwoKongsPerTurn) {
  game.table.Hand[2] = "1212121235353535555559";
  game.table.LastDrawn = "35";
  Replacements({"19"});
  RunStep(game, host, [&] { return DeclareOwnKong(game.play, 2); });
  EXPECT_EQ(MeldCount(game.table, 2), 1);
  EXPECT_EQ(MeldTile(game.table, 2, 1), "12");
  EXPECT_EQ(KongCount(game.table, 2), 1);
  EXPECT_EQ(game.table.LastDiscard.view(), "19");
  EXPECT_EQ(game.table.Hand[2].view(), "35353535555559");  // the 35 kong waits for the next draw
}

TEST_F(DeclareOwnKongTest, AddedKongKeepsTheMeldAndCountsTheKong) {
  Melds(2, {"15"});
  game.table.Hand[2] = "1112131518183132333939";
  game.table.LastDrawn = "15";
  Replacements({"59"});
  RunStep(game, host, [&] { return DeclareOwnKong(game.play, 2); });
  EXPECT_EQ(MeldCount(game.table, 2), 1);
  EXPECT_EQ(MeldTile(game.table, 2, 1), "15");
  EXPECT_EQ(KongCount(game.table, 2), 1);
  EXPECT_EQ(game.table.LastDiscard.view(), "59");
  EXPECT_EQ(game.table.Hand[2].view(), "11121318183132333939");
  EXPECT_EQ(game.table.CurrentSeat, 2);
}

// The question answers 1 from hand and melds alone, but the declaration also wants the pong's tile
// to be the last drawn. Otherwise it neither draws nor discards.
TEST_F(DeclareOwnKongTest, PongTileNotJustDrawnMakesNoKong) {
  Melds(3, {"15"});
  game.table.Hand[3] = "1112131518183132333939";
  game.table.LastDrawn = "39";
  ASSERT_EQ(CanDeclareOwnKong(game.table, 3), 1);
  RunStep(game, host, [&] { return DeclareOwnKong(game.play, 3); });
  EXPECT_EQ(game.table.Hand[3].view(), "1112131518183132333939");
  EXPECT_EQ(KongCount(game.table, 3), 0);
  EXPECT_EQ(game.table.KongDraws, 0);
}

TEST_F(DeclareOwnKongTest, ReplacementThatCompletesTheHandEndsTheKong) {
  game.table.Hand[1] = "1112131937373737";
  game.table.LastDiscard = "22";
  game.table.DiscardCount = 6;
  Replacements({"19"});
  RunStep(game, host, [&] { return DeclareOwnKong(game.play, 1); });
  EXPECT_TRUE(IsSettled(game.table));
  // A self-draw takes 2 from each seat, and the kong adds 1: three times 3 is 9.
  EXPECT_EQ(Settled(), (std::array<int, 4>{-3, 9, -3, -3}));  // the kong already counts
  EXPECT_EQ(game.table.Hand[1].view(), "1112131919");  // no discard after the win
  EXPECT_EQ(game.table.LastDiscard.view(), "22");
}

}  // namespace

namespace {
// The win check after the kong can end the hand; a discard after the settlement would change
// the finished table (and the discard count the settlement has just cleared).
TEST_F(DeclareOwnKongTest, NoDiscardOnceTheWinCheckHasSettled) {
  game.table.Hand[1] = "1112133737373755";
  game.table.Hand[2] = "11121315";
  game.table.LastDiscard = "15";
  game.table.LastDiscarder = 3;
  Replacements({"59"});
  RunStep(game, host, [&] { return DeclareOwnKong(game.play, 1); });
  EXPECT_TRUE(IsSettled(game.table));
  EXPECT_EQ(Settled(), (std::array<int, 4>{0, 0, 1, -1}));
  // The undiscarded 59 stays in hand, since seat 2 has already won on seat 3's 15.
  EXPECT_EQ(game.table.Hand[1].view(), "1112135559");
  EXPECT_EQ(game.table.DiscardCount, 0);
}
}  // namespace
