#include <gtest/gtest.h>

#include <optional>
#include <utility>

#include "sidegames/puzzle_slide.h"

namespace {
constexpr PuzzleSlide kSlides[] = {PuzzleSlide::Left, PuzzleSlide::Up, PuzzleSlide::Right, PuzzleSlide::Down};

// Every cell holds its own index as its id, so a slide's effect reads off the cells.
PuzzleState NumberedWithGapAt(int g, int h) {
  PuzzleState s;
  for (int n = 0; n <= kPuzzleExit; ++n) s.PuzzleCells[static_cast<std::size_t>(n)] = std::to_string(100 + n);
  s.PuzzleGapColumn = g;
  s.PuzzleGapRow = h;
  s.PuzzleCells[static_cast<std::size_t>(PuzzleIndex(g, h))] = kPuzzleEmpty;
  return s;
}

// The gap's every place: columns 1..9 of rows 1..4 and the exit, column 10 of row 4.
std::vector<std::pair<int, int>> GapPlaces() {
  std::vector<std::pair<int, int>> places;
  for (int h = 1; h <= kPuzzleRows; ++h) {
    for (int g = 1; g <= kPuzzleColumns; ++g) places.emplace_back(g, h);
  }
  places.emplace_back(kPuzzleColumns + 1, kPuzzleRows);
  return places;
}

std::optional<std::pair<int, int>> TileBeside(PuzzleSlide slide, int g, int h) {
  // The tile that slides stands on the far side of the gap from where it goes.
  const auto [dg, dh] = slide == PuzzleSlide::Left    ? std::pair{1, 0}
                        : slide == PuzzleSlide::Right ? std::pair{-1, 0}
                        : slide == PuzzleSlide::Up    ? std::pair{0, 1}
                                                      : std::pair{0, -1};
  const int tg = g + dg, th = h + dh;
  const bool onGrid = th >= 1 && th <= kPuzzleRows && tg >= 1 && tg <= kPuzzleColumns;
  const bool exit = tg == kPuzzleColumns + 1 && th == kPuzzleRows;
  if (!onGrid && !exit) return std::nullopt;
  return std::pair{tg, th};
}

// From every gap place, a slide moves the tile beside the gap into it when one stands there,
// the exit reached only along row 4, and otherwise changes nothing.
TEST(PuzzleSlideTest, ASlideMovesTheTileBesideTheGapAndNothingElse) {
  for (const auto& [g, h] : GapPlaces()) {
    for (PuzzleSlide slide : kSlides) {
      SCOPED_TRACE(testing::Message() << "gap " << g << "," << h << " slide " << static_cast<int>(slide));
      PuzzleState s = NumberedWithGapAt(g, h);
      const PuzzleState before = s;
      const auto tile = TileBeside(slide, g, h);
      ASSERT_EQ(SlidePuzzleTile(s, slide), tile.has_value());
      if (!tile) {
        EXPECT_EQ(s.PuzzleCells, before.PuzzleCells);
        EXPECT_EQ(std::pair(s.PuzzleGapColumn, s.PuzzleGapRow), std::pair(g, h));
        continue;
      }
      const auto from = static_cast<std::size_t>(PuzzleIndex(tile->first, tile->second));
      const auto into = static_cast<std::size_t>(PuzzleIndex(g, h));
      EXPECT_EQ(s.PuzzleCells[into], before.PuzzleCells[from]);
      EXPECT_EQ(s.PuzzleCells[from].view(), kPuzzleEmpty);
      EXPECT_EQ(std::pair(s.PuzzleGapColumn, s.PuzzleGapRow), *tile);
      auto moved = s.PuzzleCells;
      moved[into] = before.PuzzleCells[into];
      moved[from] = before.PuzzleCells[from];
      EXPECT_EQ(moved, before.PuzzleCells) << "only the two cells change";
    }
  }
}

// A click names a cell; the slide it stands for must move exactly that cell's tile into the gap.
TEST(PuzzleSlideTest, TheSlideOfACellMovesThatCellsTileIntoTheGap) {
  for (const auto& [g, h] : GapPlaces()) {
    for (int n = -1; n <= kPuzzleExit + 1; ++n) {
      SCOPED_TRACE(testing::Message() << "gap " << g << "," << h << " cell " << n);
      PuzzleState s = NumberedWithGapAt(g, h);
      const auto slide = SlideMovingCell(s, n);
      if (!slide) continue;
      const auto id = s.PuzzleCells[static_cast<std::size_t>(n)];
      ASSERT_TRUE(SlidePuzzleTile(s, *slide));
      EXPECT_EQ(s.PuzzleCells[static_cast<std::size_t>(PuzzleIndex(g, h))], id);
      EXPECT_EQ(PuzzleIndex(s.PuzzleGapColumn, s.PuzzleGapRow), n);
    }
  }
}

TEST(PuzzleSlideTest, OnlyTheFourCellsBesideTheGapHaveASlide) {
  const PuzzleState s = NumberedWithGapAt(5, 2);
  int besides = 0;
  for (int n = -1; n <= kPuzzleExit + 1; ++n) besides += SlideMovingCell(s, n).has_value() ? 1 : 0;
  EXPECT_EQ(besides, 4);
  const PuzzleState atExit = NumberedWithGapAt(kPuzzleColumns + 1, kPuzzleRows);
  EXPECT_EQ(SlideMovingCell(atExit, PuzzleIndex(9, 4)), PuzzleSlide::Right);
  EXPECT_EQ(SlideMovingCell(atExit, PuzzleIndex(9, 3)), std::nullopt) << "the exit has no cell above it";
}
}  // namespace
