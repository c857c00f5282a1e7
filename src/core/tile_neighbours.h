#pragma once
#include <cstdint>

// The relation of each tile of an ordered hand to the next: bit i stands for tiles i and i + 1
// (counted from 0), in `equal` when their codes are the same, in `next` when the second is one
// rank higher in the same suit. Any other pair is apart. Bits past the last pair are clear.
struct TileNeighbours {
  std::uint32_t equal = 0;
  std::uint32_t next = 0;
};
