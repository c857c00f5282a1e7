#pragma once

#include "sidegames/puzzle_state.h"

// When a puzzle board is won and what it pays for the seconds on its clock. Both tests ask only
// once the gap is back in the exit cell; an exact board passes both.
bool PuzzleGapAtExit(const PuzzleState& s);
// Every column holds the four tiles of its rank, in any order of their rows.
bool PuzzleColumnsInOrder(const PuzzleState& s);
// Every tile in its home cell.
bool PuzzleExactlyInOrder(const PuzzleState& s);

int PuzzleColumnReward(double seconds);
int PuzzleExactReward(double seconds);
