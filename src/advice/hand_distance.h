#pragma once
#include <array>
#include <cstdint>

#include "core/tile_counts.h"

// How far a concealed hand is from a complete one: the fewest tiles it still needs so that it
// holds one pair and as many groups of three (triplets or runs) as its size asks for (4 for
// 13 or 14 tiles, one less for each meld on the table). 0 for a complete hand, 1 for a hand one
// tile short of a win. Counted the usual way, by groups; the winning-hand test itself is asked
// only where a hand is one tile short (see tile_efficiency.h).
int TilesShort(const TileCounts& hand);

// Per suit: the fewest tiles to add so that the suit holds m groups (m = 0..4) and, with h = 1,
// a pair as well; index 2m + h. Worked out once per pattern of counts and kept.
using SuitShortfall = std::array<std::uint8_t, 10>;
const SuitShortfall& ShortfallOfSuit(const TileCounts& hand, int suit);

// The shortfall of two suits together, by groups and pair, to meet a third in Join.
SuitShortfall Merge(const SuitShortfall& a, const SuitShortfall& b);
// The tiles short of `groups` groups and one pair over two merged suits and a third.
int Join(const SuitShortfall& merged, const SuitShortfall& third, int groups);
