/*
 * Checks that the tile set goes up by one for each 20 of picture offset and stays within 0 to 2.
 */
#include <gtest/gtest.h>

#include <utility>

#include "sidegames/puzzle_state.h"

namespace {
TEST(PuzzleStateTest, TheTileSetFollowsThePictureOffset) {
  PuzzleState s;
  for (const auto& [offset, set] : {std::pair{0, 0}, {20, 1}, {40, 2}, {60, 2}, {-20, 0}}) {
    s.PuzzlePictureOffset = static_cast<std::int16_t>(offset);
    EXPECT_EQ(PuzzleTileSetOf(s), set) << offset;
  }
}
}  // namespace
