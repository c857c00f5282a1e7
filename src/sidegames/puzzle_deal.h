#pragma once

#include "sidegames/puzzle_state.h"

class Random;

// The sliding puzzle's tiles: their ids and the scrambled deal.

// The id of the tile whose home is row h (1..4), column g (1..9).
PuzzleId PuzzleHomeId(int h, int g);
// The empty cell and the exit cell's "00" hold no tile.
bool PuzzleHoldsTile(const PuzzleId& cell);

// Scrambles the cells; the last tile stays home and the exit cell holds the gap.
void ScramblePuzzle(PuzzleState& s, Random& random);
