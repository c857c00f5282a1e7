#pragma once
#include <array>
#include <cstdint>

#include "core/inline_string.h"

struct LinkCell {
  int column = 0, row = 0;
};

struct LinkState {
  std::array<TileCode, 108> LinkTiles{};
  std::array<std::array<TileCode, 8>, 20> LinkBoard{};  // [column + 1][row + 1]
  std::int16_t LinkFirstPick = 0;
  std::int16_t LinkPairsCleared = 0;
  std::array<LinkCell, 26> ReachFirst{}, ReachSecond{};
  int ReachFirstCount = 0, ReachSecondCount = 0;
  LinkCell TurnFirst, TurnSecond;
};
