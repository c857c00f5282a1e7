#pragma once
#include <algorithm>
#include <array>
#include <cstdint>

#include "core/inline_string.h"

using PuzzleId = InlineString<3>;

inline constexpr int kPuzzleColumns = 9;
inline constexpr int kPuzzleRows = 4;
inline constexpr int kPuzzleExit = kPuzzleColumns * kPuzzleRows;  // cell 36, row 4, column 10
inline constexpr std::string_view kPuzzleEmpty = "00";

// Cell index of column g (1..10, 10 only in row 4) and row h (1..4).
constexpr int PuzzleIndex(int g, int h) { return (h - 1) * kPuzzleColumns + g - 1; }

struct PuzzleState {
  std::array<PuzzleId, kPuzzleExit + 1> PuzzleCells{};
  int PuzzleGapColumn = 10;
  int PuzzleGapRow = 4;
  std::int16_t PuzzlePictureOffset = 0;
  int PuzzleActive = 0;
};

// Each picture set's pictures are numbered this far past the one before.
inline constexpr int kPuzzlePictureSetStep = 20;

// The tile set on show: 0 bamboo, 1 dots, 2 characters.
constexpr int PuzzleTileSetOf(const PuzzleState& s) {
  return std::clamp(s.PuzzlePictureOffset / kPuzzlePictureSetStep, 0, 2);
}
