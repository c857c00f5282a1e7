#pragma once
#include <array>
#include <cstdint>

#include "core/inline_string.h"

using PuzzleId = InlineString<3>;

struct PuzzleState {
  std::array<PuzzleId, 37> PuzzleCells{};
  int PuzzleGapColumn = 10;
  int PuzzleGapRow = 4;
  std::int16_t PuzzlePictureOffset = 0;
  int PuzzleActive = 0;
};
