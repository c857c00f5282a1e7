/*
 * Checks which two tiles IsLine joins and which pair FindLinkPair picks. Each PathCase draws a
 * board as text and names two tile indices, the result and the two turn points; the parameterized
 * test loads it into a fresh LinkState and calls IsLine on it. IsLine returns its verdict and
 * leaves the turn points in the state, so they are read after the call and just when a path was
 * found. The search cases use the same kind of board and compare indices.
 */
#include <gtest/gtest.h>

#include <string>

#include "sidegames/link_board_text.h"
#include "sidegames/link_path.h"

namespace {
constexpr const char* kWall = kLinkWallRow;
// Indices run along the rows from 0, so At(5, 2) is 2 * 18 + 5 = 41.
constexpr int At(int column, int row) { return LinkAt(column, row); }

// In these cases a result of 2 means the tiles join and 0 that they do not.
struct PathCase {
  const char* name;
  LinkBoardText board;
  int x1, x2;
  int result;
  // These are cells and not indices because a turn may lie in the ring: {2, -1} is above the top
  // row, where no tile index points. Refused cases leave them empty, as they are not compared.
  LinkCell turnFirst, turnSecond;
};

// In the one-turn case the 33 at (3,2) reaches (4,2), (5,2) and (6,2) to its right, and the 33 at
// (6,4) reaches (6,3) and (6,2) above it. The first cell, (4,2), already sees (6,2) along the row,
// so the turn points are (4,2) and (6,2). A change in the search order would give other points for
// the same path.
const PathCase kPathCases[] = {
    {"NeighboursAcrossJoinWhateverSurroundsThem",
     {kWall, kWall,
      "## ## ## ## ## 15 15 ## ## ## ## ## ## ## ## ## ## ##",
      kWall, kWall, kWall},
     At(5, 2), At(6, 2), 2, {5, 2}, {6, 2}},
    {"NeighboursDownJoinWhateverSurroundsThem",
     {kWall,
      "## ## ## ## 23 ## ## ## ## ## ## ## ## ## ## ## ## ##",
      "## ## ## ## 23 ## ## ## ## ## ## ## ## ## ## ## ## ##",
      kWall, kWall, kWall},
     At(4, 1), At(4, 2), 2, {4, 1}, {4, 2}},
    {"StraightAcrossOneGapTurnsInTheGap",
     {kWall, kWall, kWall,
      "## ## 37 00 37 ## ## ## ## ## ## ## ## ## ## ## ## ##",
      kWall, kWall},
     At(2, 3), At(4, 3), 2, {3, 3}, {3, 3}},
    {"TopEdgePairRunsThroughTheRingAbove",
     {"## ## 15 ## ## ## ## 15 ## ## ## ## ## ## ## ## ## ##",
      kWall, kWall, kWall, kWall, kWall},
     At(2, 0), At(7, 0), 2, {2, -1}, {7, -1}},
    {"LeftEdgePairRunsThroughTheRingBeside",
     {kWall,
      "52 ## ## ## ## ## ## ## ## ## ## ## ## ## ## ## ## ##",
      kWall, kWall,
      "52 ## ## ## ## ## ## ## ## ## ## ## ## ## ## ## ## ##",
      kWall},
     At(0, 1), At(0, 4), 2, {-1, 1}, {-1, 4}},
    // The first reachable cell that sees the second tile's list wins, not the corner.
    {"OneTurnTakesTheFirstJoiningPairInListOrder",
     {kWall, kWall,
      "## ## ## 33 00 00 00 ## ## ## ## ## ## ## ## ## ## ##",
      "## ## ## ## ## ## 00 ## ## ## ## ## ## ## ## ## ## ##",
      "## ## ## ## ## ## 33 ## ## ## ## ## ## ## ## ## ## ##",
      kWall},
     At(3, 2), At(6, 4), 2, {4, 2}, {6, 2}},
    {"TwoTurnsGoUpAcrossAndDown",
     {kWall,
      "## ## ## 00 00 00 00 00 00 ## ## ## ## ## ## ## ## ##",
      "## ## ## 18 ## ## ## ## 00 ## ## ## ## ## ## ## ## ##",
      "## ## ## ## ## ## ## ## 00 ## ## ## ## ## ## ## ## ##",
      "## ## ## ## ## ## ## ## 18 ## ## ## ## ## ## ## ## ##",
      kWall},
     At(3, 2), At(8, 4), 2, {3, 1}, {8, 1}},
    {"ThreeTurnsAreRefused",
     {kWall,
      "## ## 00 00 00 00 ## ## ## ## ## ## ## ## ## ## ## ##",
      "## ## 56 ## ## 00 ## ## ## ## ## ## ## ## ## ## ## ##",
      "## ## ## ## ## 00 00 00 00 00 ## ## ## ## ## ## ## ##",
      "## ## ## ## ## ## ## ## ## 56 ## ## ## ## ## ## ## ##",
      kWall},
     At(2, 2), At(9, 4), 0, {}, {}},
    {"ShutInTilesNeverJoin",
     {kWall, kWall,
      "## ## ## 33 ## ## ## ## ## ## ## ## ## ## ## ## ## ##",
      kWall,
      "## ## ## ## ## ## 33 ## ## ## ## ## ## ## ## ## ## ##",
      kWall},
     At(3, 2), At(6, 4), 0, {}, {}},
};

// GoogleTest finds this overload by the argument's type and prints the case name on a failure
// instead of the raw bytes of the struct.
void PrintTo(const PathCase& c, std::ostream* os) { *os << c.name; }

class IsLineTest : public ::testing::TestWithParam<PathCase> {};

TEST_P(IsLineTest, FindsThePathAndItsTurnPoints) {
  const PathCase& c = GetParam();
  LinkState s;
  LoadLinkBoard(s, c.board);
  const auto before = s.LinkBoard;
  EXPECT_EQ(IsLine(s, c.x1, c.x2), c.result);
  if (c.result > 0) {
    EXPECT_EQ(s.TurnFirst, c.turnFirst);
    EXPECT_EQ(s.TurnSecond, c.turnSecond);
  }
  EXPECT_EQ(s.LinkBoard, before) << "the path test must not change the board";
}

// The case name becomes part of the test name, so it must be unique and hold only letters, digits
// and underscores.
INSTANTIATE_TEST_SUITE_P(Boards, IsLineTest, ::testing::ValuesIn(kPathCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(IsLineBoundsTest, IndicesOffTheBoardNeverJoin) {
  LinkState s;
  LoadLinkBoard(s, {kLinkEmptyRow, kLinkEmptyRow, kLinkEmptyRow, kLinkEmptyRow, kLinkEmptyRow, kLinkEmptyRow});
  // The pairs put the first index, the second or both outside 0 to 107. By the index formula -18
  // and -17 would be neighbours in row -1, the ring, and must still be refused.
  for (const auto& [x1, x2] : {std::pair{-1, 0}, {0, kLinkTiles}, {kLinkTiles, kLinkTiles + 1}, {-18, -17}}) {
    EXPECT_EQ(IsLine(s, x1, x2), 0) << x1 << " " << x2;
  }
}

// The hint and the reshuffle both ask for the first pair in board order; shut-in or lone tiles
// and cleared cells never make one.
TEST(FindLinkPairTest, FindsTheFirstTakeablePairInBoardOrder) {
  const struct {
    const char* why;
    LinkBoardText board;
    // An empty LinkPair stands for no pair found.
    LinkPair pair;
  } cases[] = {
      {"the first tile's partner comes before a later pair",
       {kLinkEmptyRow, "00 31 00 00 00 00 00 31 00 00 00 00 00 00 00 00 00 00",
        "00 00 00 00 00 15 15 00 00 00 00 00 00 00 00 00 00 00", kLinkEmptyRow, kLinkEmptyRow, kLinkEmptyRow},
       {At(1, 1), At(7, 1)}},
      {"a pair that needs three turns is passed over",
       {"33 35 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00",
        "35 33 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00", kLinkEmptyRow,
        "00 00 00 00 00 15 15 00 00 00 00 00 00 00 00 00 00 00", kLinkEmptyRow, kLinkEmptyRow},
       {At(5, 3), At(6, 3)}},
      {"crossed pairs alone are stuck",
       {"33 35 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00",
        "35 33 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00", kLinkEmptyRow, kLinkEmptyRow, kLinkEmptyRow,
        kLinkEmptyRow},
       {}},
      {"a cleared board has no pair",
       {kLinkEmptyRow, kLinkEmptyRow, kLinkEmptyRow, kLinkEmptyRow, kLinkEmptyRow, kLinkEmptyRow},
       {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.why);
    LinkState s;
    LoadLinkBoard(s, c.board);
    // The order goes by the pair's first tile. In the first case the 31s are at 19 and 25 and the
    // 15s at 41 and 42, so the 31s win although the 15s are direct neighbours.
    const LinkPair found = FindLinkPair(s);
    EXPECT_EQ(found.first, c.pair.first);
    EXPECT_EQ(found.second, c.pair.second);
  }
}
}  // namespace
