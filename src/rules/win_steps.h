#pragma once
#include <bit>
#include <cstdint>

// The winning-hand steps worked on the relation of each tile to the next: every test of the steps
// compares two neighbouring tiles.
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

// The relations of the hand without tiles i and i + 1: those before stay, the tiles either side
// of the pair become neighbours (`bridge` gives their relation), those after move down two places.
inline Relations WithoutPair(Relations hand, int i, unsigned bridge) {
  const Relations after = (hand >> (2 * (i + 2))) << (2 * i);
  if (i == 0) return after;
  const Relations before = hand & ((Relations{1} << (2 * (i - 1))) - 1);
  return before | Relations{bridge} << (2 * (i - 1)) | after;
}

// The steps on a whole hand of `count` tiles (5 to 14): the pair candidates in order, each
// remainder reduced. `bridge(i)` is the relation of tiles i - 1 and i + 2, which the hand's
// relations alone do not give for every string. `worthTrying(i)` may skip the candidate of tiles
// i and i + 1 only when its remainder cannot split into groups at all.
template <typename Bridge, typename Filter>
bool AnyPairCompletes(Relations hand, int count, Bridge bridge, Filter worthTrying) {
  // One bit (the low one of its two) for each tile equal to the next, tiles 1 to count - 1.
  constexpr Relations kLowBits = 0x5555'5555'5555'5555;
  Relations pairs = ~(hand | hand >> 1) & kLowBits & ((Relations{1} << (2 * (count - 1))) - 1);
  int lastPair = -3;
  while (pairs != 0) {
    const int i = std::countr_zero(pairs) / 2;
    // Four equal tiles give two candidates with one remainder, so one verdict.
    const bool repeat = lastPair == i - 2 && RelationAt(hand, lastPair + 1) == kEqual;
    if (!repeat && worthTrying(i) && ReduceRemainder(WithoutPair(hand, i, i == 0 ? 0 : bridge(i)), count - 2)) {
      return true;
    }
    lastPair = i;
    // The tiles of a found pair are not compared again: the next comparison is of tile i + 2.
    pairs &= ~((Relations{1} << (2 * (i + 2))) - 1);
  }
  return false;
}

}  // namespace win_steps
