/*
 * Checks when a puzzle board counts as in order, by columns alone or exactly, when the gap counts
 * as home, and what each win pays for the seconds taken. The order cases are written as text rows
 * that BoardOf turns into a state, while the gap and reward cases set their values directly.
 */
#include <gtest/gtest.h>

#include <array>
#include <sstream>
#include <string>

#include "sidegames/puzzle_wins.h"

namespace {
// Four rows of nine ids; the exit cell holds the gap.
PuzzleState BoardOf(const std::array<const char*, kPuzzleRows>& rows) {
  // The gap's column and row keep their defaults whatever the rows say, so the order checks differ
  // between cases by the cells alone.
  PuzzleState s;
  for (int h = 1; h <= kPuzzleRows; ++h) {
    std::istringstream ids(rows[static_cast<std::size_t>(h - 1)]);
    for (int g = 1; g <= kPuzzleColumns; ++g) {
      std::string id;
      ids >> id;
      s.PuzzleCells[static_cast<std::size_t>(PuzzleIndex(g, h))] = id;
    }
  }
  s.PuzzleCells[kPuzzleExit] = kPuzzleEmpty;
  return s;
}

TEST(PuzzleWinsTest, ColumnsNeedEveryRankInPlaceAndExactNeedsEveryRowToo) {
  const struct {
    const char* why;
    std::array<const char*, kPuzzleRows> rows;
    // The last digit of an id is its column and the first its row. With 211 in row 1, column 1,
    // the column fits and the row does not, so columns is true and exact false; 112 in that cell
    // fails both.
    bool columns, exact;
  } cases[] = {
      {"every tile home",
       {"111 112 113 114 115 116 117 118 119", "211 212 213 214 215 216 217 218 219",
        "311 312 313 314 315 316 317 318 319", "411 412 413 414 415 416 417 418 419"},
       true, true},
      {"look-alikes of one column swap rows",
       {"211 112 113 114 415 116 117 118 119", "111 212 213 214 215 216 217 218 219",
        "311 312 313 314 315 316 317 318 319", "411 412 413 414 115 416 417 418 419"},
       true, false},
      {"two columns swap a tile",
       {"112 111 113 114 115 116 117 118 119", "211 212 213 214 215 216 217 218 219",
        "311 312 313 314 315 316 317 318 319", "411 412 413 414 415 416 417 418 419"},
       false, false},
      {"the gap still on the grid",
       {"111 112 113 114 115 116 117 118 119", "211 212 213 214 215 216 217 218 219",
        "311 312 313 314 315 316 317 318 319", "411 412 413 414 415 416 417 418 00"},
       false, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.why);
    const PuzzleState s = BoardOf(c.rows);
    EXPECT_EQ(PuzzleColumnsInOrder(s), c.columns);
    EXPECT_EQ(PuzzleExactlyInOrder(s), c.exact);
  }
}

TEST(PuzzleWinsTest, OnlyTheExitCellCountsAsTheGapComingHome) {
  PuzzleState s;
  EXPECT_TRUE(PuzzleGapAtExit(s)) << "a fresh board has its gap in the exit";
  // The exit is column 10 of row 4. The first place has just the row right and the second just the
  // column, so both must be compared.
  for (const auto& [g, h] : {std::pair{9, 4}, {10, 3}, {1, 1}}) {
    s.PuzzleGapColumn = g;
    s.PuzzleGapRow = h;
    EXPECT_FALSE(PuzzleGapAtExit(s)) << g << "," << h;
  }
}

TEST(PuzzleWinsTest, RewardsFallWithTheClockEachBoundaryInTheLowerBand) {
  const struct {
    double seconds;
    int columns, exact;
  } cases[] = {{0, 300, 900},   {149, 300, 900}, {149.5, 300, 900}, {150, 200, 600}, {199, 200, 600},
               {200, 50, 300},  {249, 50, 300},  {250, 10, 300},    {1000, 10, 300}};
  // At 149.5 the first band still pays, so seconds are not rounded up to 150. From 250 on the
  // column reward drops from 50 to 10, while the exact reward stays at 300.
  for (const auto& c : cases) {
    EXPECT_EQ(PuzzleColumnReward(c.seconds), c.columns) << c.seconds;
    EXPECT_EQ(PuzzleExactReward(c.seconds), c.exact) << c.seconds;
  }
}
}  // namespace
