#pragma once
#include <optional>

#include "sidegames/puzzle_state.h"

// A slide is named for the way its tile moves; the gap moves the other way. Rows 1..3 end at
// column 9; only row 4 reaches the exit cell in column 10.
enum class PuzzleSlide { Left, Up, Right, Down };

// Moves the tile on that side of the gap into it; false, and nothing changes, where none stands.
bool SlidePuzzleTile(PuzzleState& s, PuzzleSlide slide);

// The slide that moves the tile of cell n into the gap, none when it does not stand beside it.
std::optional<PuzzleSlide> SlideMovingCell(const PuzzleState& s, int n);
