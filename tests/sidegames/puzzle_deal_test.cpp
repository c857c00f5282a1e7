/*
 * Checks how home ids are built, as row, a 1, then column, and that ScramblePuzzle gives a
 * complete deal for fifty seeds.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>

#include "core/random.h"
#include "sidegames/puzzle_deal.h"

namespace {
TEST(PuzzleDealTest, HomeIdsNameTheRowThenTheColumn) {
  EXPECT_EQ(PuzzleHomeId(1, 1).str(), "111");
  EXPECT_EQ(PuzzleHomeId(3, 7).str(), "317");
  EXPECT_EQ(PuzzleHomeId(4, 9).str(), "419");
  EXPECT_TRUE(PuzzleHoldsTile(PuzzleHomeId(1, 1)));
  EXPECT_FALSE(PuzzleHoldsTile(PuzzleId(kPuzzleEmpty)));
}

// Whatever the seed, a deal is the 36 tiles once each, the last one home and the gap in the exit.
TEST(PuzzleDealTest, EveryDealHoldsEachTileOnceWithTheGapInTheExit) {
  std::set<std::string> home;
  for (int h = 1; h <= kPuzzleRows; ++h) {
    for (int g = 1; g <= kPuzzleColumns; ++g) home.insert(PuzzleHomeId(h, g).str());
  }
  for (std::uint64_t seed = 1; seed <= 50; ++seed) {
    SCOPED_TRACE(seed);
    PuzzleState s;
    // A fresh state already has its gap in the exit, so it is moved away first; otherwise the last
    // two checks would pass even if the scramble never set it.
    s.PuzzleGapColumn = 3;
    s.PuzzleGapRow = 2;
    Pcg32Random random(seed);
    ScramblePuzzle(s, random);
    // A set merges equal ids, so a tile dealt twice would leave it short of the 36 home ids.
    std::set<std::string> dealt;
    for (int n = 0; n < kPuzzleExit; ++n) dealt.insert(s.PuzzleCells[static_cast<std::size_t>(n)].str());
    EXPECT_EQ(dealt, home);
    EXPECT_EQ(s.PuzzleCells[kPuzzleExit - 1].str(), "419");
    EXPECT_EQ(s.PuzzleCells[kPuzzleExit].view(), kPuzzleEmpty);
    EXPECT_EQ(s.PuzzleGapColumn, kPuzzleColumns + 1);
    EXPECT_EQ(s.PuzzleGapRow, kPuzzleRows);
  }
}
}  // namespace
