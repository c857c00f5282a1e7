/*
 * Moves tiles of the sliding puzzle by swapping the gap with a neighbouring cell. SlideMovingCell
 * turns a cell number into a slide, and SlidePuzzleTile checks that slide against the gap's
 * position and carries it out. The gap's column and row must always agree with the cell that holds
 * "00", so both are changed together.
 */
#include "sidegames/puzzle_slide.h"

namespace {
// The gap's step for a slide.
struct GapStep {
  int dg, dh;
};

// g and h are the gap's column and row, and a tile must stand on the side the slide comes from.
// Left therefore needs a column to the right of the gap: up to 8 in rows 1 to 3, up to 9 in row 4.
// Down excludes column 10, as nothing lies above the exit cell.
bool SlideAllowed(PuzzleSlide slide, int g, int h) {
  switch (slide) {
    case PuzzleSlide::Left: return g >= 1 && g <= (h == 4 ? 9 : 8);
    case PuzzleSlide::Up: return h <= 3;
    case PuzzleSlide::Right: return g >= 2 && g <= (h == 4 ? 10 : 9);
    case PuzzleSlide::Down: return h >= 2 && g <= 9;
  }
  return false;
}

GapStep GapStepOf(PuzzleSlide slide) {
  switch (slide) {
    case PuzzleSlide::Left: return {1, 0};
    case PuzzleSlide::Up: return {0, 1};
    case PuzzleSlide::Right: return {-1, 0};
    case PuzzleSlide::Down: break;
  }
  return {0, -1};
}
}  // namespace

bool SlidePuzzleTile(PuzzleState& s, PuzzleSlide slide) {
  if (!SlideAllowed(slide, s.PuzzleGapColumn, s.PuzzleGapRow)) return false;
  const int old = PuzzleIndex(s.PuzzleGapColumn, s.PuzzleGapRow);
  const GapStep d = GapStepOf(slide);
  s.PuzzleGapColumn += d.dg;
  s.PuzzleGapRow += d.dh;
  const int n = PuzzleIndex(s.PuzzleGapColumn, s.PuzzleGapRow);
  // The tile is copied out before its old cell is blanked. With the gap at cell 36, Right copies
  // cell 35 into 36 and empties 35.
  s.PuzzleCells[static_cast<std::size_t>(old)] = s.PuzzleCells[static_cast<std::size_t>(n)];
  s.PuzzleCells[static_cast<std::size_t>(n)] = kPuzzleEmpty;
  return true;
}

std::optional<PuzzleSlide> SlideMovingCell(const PuzzleState& s, int n) {
  if (n < 0 || n > kPuzzleExit) return std::nullopt;
  // The exit cell needs its own case: 36 by the plain formula would come out as column 1, row 5.
  const int column = n == kPuzzleExit ? kPuzzleColumns + 1 : n % kPuzzleColumns + 1;
  const int row = n == kPuzzleExit ? kPuzzleRows : n / kPuzzleColumns + 1;
  // Comparing columns and rows, not indices, keeps cells 8 and 9 apart: they are consecutive but
  // lie in different rows.
  const int dc = column - s.PuzzleGapColumn, dr = row - s.PuzzleGapRow;
  if (dr == 0 && dc == 1) return PuzzleSlide::Left;
  if (dr == 0 && dc == -1) return PuzzleSlide::Right;
  if (dc == 0 && dr == 1) return PuzzleSlide::Up;
  if (dc == 0 && dr == -1) return PuzzleSlide::Down;
  return std::nullopt;
}
