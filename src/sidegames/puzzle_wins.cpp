/*
 * Tests a puzzle board for its two kinds of win and turns the elapsed seconds into a reward. The
 * tests read the tile ids that PuzzleHomeId builds: row digit, "1", column digit.
 */
#include "sidegames/puzzle_wins.h"

#include <string>

#include "sidegames/puzzle_deal.h"

bool PuzzleGapAtExit(const PuzzleState& s) {
  return s.PuzzleGapColumn == kPuzzleColumns + 1 && s.PuzzleGapRow == kPuzzleRows;
}

bool PuzzleColumnsInOrder(const PuzzleState& s) {
  for (int c = 1; c <= kPuzzleColumns; ++c) {
    const std::string rank = "1" + std::to_string(c);
    for (int h = 1; h <= kPuzzleRows; ++h) {
      const PuzzleId& id = s.PuzzleCells[static_cast<std::size_t>(PuzzleIndex(c, h))];
      // Dropping the row digit leaves the rank, so "215" and "415" both fit column 5. The gap's
      // "00" fails on length.
      if (id.size() != 3 || id.view().substr(1) != rank) return false;
    }
  }
  return true;
}

bool PuzzleExactlyInOrder(const PuzzleState& s) {
  for (int h = 1; h <= kPuzzleRows; ++h) {
    for (int c = 1; c <= kPuzzleColumns; ++c) {
      if (s.PuzzleCells[static_cast<std::size_t>(PuzzleIndex(c, h))] != PuzzleHomeId(h, c)) return false;
    }
  }
  return true;
}

// Limits are exclusive: 150 seconds pays 200, and 250 or more still pays 10.
int PuzzleColumnReward(double seconds) {
  if (seconds < 150) return 300;
  if (seconds < 200) return 200;
  if (seconds < 250) return 50;
  return 10;
}

int PuzzleExactReward(double seconds) {
  if (seconds < 150) return 900;
  if (seconds < 200) return 600;
  return 300;
}
