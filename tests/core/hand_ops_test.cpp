/*
 * Checks hand helpers on strings where each tile takes two characters. Several hands hold the
 * searched digits across a tile boundary, where a plain substring search would match wrongly. A
 * table of cases drives the copy count; the other tests edit or search a hand directly.
 */
#include "core/hand_ops.h"

#include <gtest/gtest.h>

#include "core/sort.h"

namespace {
struct CopiesCase {
  const char* hand;
  const char* tile;
  int n;
  bool holds;
};

class HoldsCopiesTest : public ::testing::TestWithParam<CopiesCase> {};

TEST_P(HoldsCopiesTest, CountsOnlyWholeAlignedTiles) {
  const CopiesCase& c = GetParam();
  EXPECT_EQ(HoldsCopies(c.hand, c.tile, c.n), c.holds) << c.hand << " " << c.tile << " x" << c.n;
}

// "3131" first occurs at character 2 of 1313153131, straddling tiles 1 and 2; only the aligned
// occurrence at tiles 4 and 5 makes the copies.
INSTANTIATE_TEST_SUITE_P(Hands, HoldsCopiesTest,
                         ::testing::Values(CopiesCase{"1313153131", "31", 2, true},
                                           CopiesCase{"1313153131", "13", 2, true},
                                           CopiesCase{"1313153131", "15", 2, false},
                                           CopiesCase{"131315", "31", 2, false},
                                           CopiesCase{"1111111213", "11", 3, true},
                                           CopiesCase{"1111111213", "11", 4, false},
                                           CopiesCase{"1333333335", "33", 4, false},
                                           CopiesCase{"", "11", 2, false}));

// The index is 1-based in kind order, with 0 for none: 11 to 19 give 1 to 9, so 33 gives 12.
TEST(HandOps, FourOfAKindReportsItsPatternIndex) {
  EXPECT_EQ(FindFourOfAKind("1111111213"), 0);
  EXPECT_EQ(FindFourOfAKind("1111111112"), 1);
  EXPECT_EQ(FindFourOfAKind("3333333351515151"), 12);  // the lowest kind comes first
  EXPECT_EQ(FindFourOfAKind("1333333335"), 0);          // 33333333 starts mid-tile
}

TEST(HandOps, RemoveCopiesCutsTheFirstAlignedRun) {
  HandString hand = "1313153131";
  RemoveCopies(hand, "31", 2);
  EXPECT_EQ(hand.view(), "131315");
  // The text 3131 still occurs from character 2 of 131315, but across tiles, so the hand must stay
  // whole.
  RemoveCopies(hand, "31", 2);  // nothing aligned left
  EXPECT_EQ(hand.view(), "131315");
}

TEST(HandOps, TakeTileOutAndAddTileKeepTheHandSorted) {
  HandString hand = "111213353559";
  // Positions count tiles from 1: 2 takes out the 12, not the 13.
  TakeTileOut(hand, 2);
  EXPECT_EQ(hand.view(), "1113353559");
  AddTile(hand, "12");
  EXPECT_EQ(hand.view(), "111213353559");
}
}  // namespace
