/*
 * Names the puzzle's tiles and deals them with the gap in the exit cell.
 */
#include "sidegames/puzzle_deal.h"

#include <span>
#include <string>

#include "core/shuffle.h"

// Row 2, column 5 gives "215"; both numbers must be single digits to fit the three characters.
PuzzleId PuzzleHomeId(int h, int g) { return std::to_string(h) + "1" + std::to_string(g); }

// Compared as text: the lowest id, "111", sorts after "10", while "00" and an empty cell sort
// before it.
bool PuzzleHoldsTile(const PuzzleId& cell) { return cell.view() > "10"; }

void ScramblePuzzle(PuzzleState& s, Random& random) {
  std::array<PuzzleId, kPuzzleExit - 1> pool{};
  std::size_t k = 0;
  for (int h = 1; h <= kPuzzleRows; ++h) {
    // The pool stops at 35 ids, leaving out "419", which is put in its home cell below.
    for (int c = 1; c <= kPuzzleColumns && k < pool.size(); ++c) pool[k++] = PuzzleHomeId(h, c);
  }
  ShuffleDeck<PuzzleId>(pool, std::span(s.PuzzleCells).first(pool.size()), random, 34.0F);
  s.PuzzleCells[kPuzzleExit - 1] = PuzzleHomeId(kPuzzleRows, kPuzzleColumns);
  s.PuzzleCells[kPuzzleExit] = kPuzzleEmpty;
  s.PuzzleGapColumn = kPuzzleColumns + 1;
  s.PuzzleGapRow = kPuzzleRows;
}
