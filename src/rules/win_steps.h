#pragma once
#include <cstdint>

// The winning-hand steps for one pair candidate's remainder, worked on the relation of each tile
// to the next: every test of the steps compares two neighbouring tiles.
namespace win_steps {

// Two bits per tile, tile 1 lowest: its relation to the next tile (a tile past the end is absent).
using Relations = std::uint64_t;
inline constexpr unsigned kEqual = 0;  // same code
inline constexpr unsigned kNext = 1;   // value one higher
inline constexpr unsigned kApart = 2;  // anything else

inline unsigned RelationAt(Relations r, int tile) { return static_cast<unsigned>(r >> (2 * tile)) & 3U; }

// The steps on a remainder of `count` tiles (3, 6, 9 or 12), the last tile apart from the
// absent one after it: true when complete.
bool ReduceRemainder(Relations r, int count);
// The same verdict, looked up.
bool RemainderComplete(Relations r, int count);

}  // namespace win_steps
