#pragma once
#include "core/inline_string.h"

class Random;
class Pcg32Random;

// Reproducible sorted hands for measuring and cross-checking the winning-hand test. Every kind
// is held at most four times, as the wall allows.

// A pair and (tiles - 2) / 3 triplets or runs; tiles is 2, 5, 8, 11 or 14.
HandString CompleteHand(Random& random, int tiles = 14);
// A complete 14-tile hand with one tile exchanged for a tile of another kind.
HandString NearMissHand(Random& random);
// The first 14 tiles of a freshly shuffled wall.
HandString WallHand(Random& random);
// 14 tiles dealt from the 108 without replacement; far cheaper than a whole wall shuffle.
HandString DealtHand(Pcg32Random& random);
