/*
 * Builds hands from a random source. Most makers fill a count per tile kind, and FromCounts writes
 * the tiles out in kTileKinds order, so no sort is needed; WallHand takes tiles from a shuffled
 * wall and sorts them.
 */
#include "rules/sample_hands.h"

#include <array>
#include <cstdint>
#include <utility>

#include "core/random.h"
#include "core/sort.h"
#include "core/tiles.h"
#include "core/wall.h"

namespace {
using KindCounts = std::array<int, kTileKinds.size()>;
constexpr int kKinds = static_cast<int>(kTileKinds.size());

int Below(Random& random, int n) {
  const int k = static_cast<int>(random.Next() * static_cast<float>(n));
  // Should the float product come out as n, the last index is used.
  return k < n ? k : n - 1;
}

// Adds a triplet or a run (never across suits) if the wall still has the tiles.
bool TryAddGroup(KindCounts& counts, Random& random) {
  const int kind = Below(random, kKinds);
  if (random.Next() < 0.3F) {
    // Three more copies fit only on none or one, as four is the limit.
    if (counts[static_cast<std::size_t>(kind)] > 1) return false;
    counts[static_cast<std::size_t>(kind)] += 3;
    return true;
  }
  // Places 7 and 8 of a nine-kind suit cannot start a run, which would spill into the next suit.
  if (kind % 9 > 6) return false;
  // All three kinds are checked before any is raised, so a failed try leaves the counts unchanged.
  for (int k = kind; k < kind + 3; ++k) {
    if (counts[static_cast<std::size_t>(k)] == 4) return false;
  }
  for (int k = kind; k < kind + 3; ++k) ++counts[static_cast<std::size_t>(k)];
  return true;
}

KindCounts CompleteCounts(Random& random, int tiles) {
  KindCounts counts{};
  counts[static_cast<std::size_t>(Below(random, kKinds))] = 2;
  // Failed tries are repeated: 14 tiles need (14 - 2) / 3 = 4 groups that fit.
  for (int groups = (tiles - 2) / 3; groups > 0;) {
    if (TryAddGroup(counts, random)) --groups;
  }
  return counts;
}

HandString FromCounts(const KindCounts& counts) {
  HandString hand;
  for (std::size_t k = 0; k < counts.size(); ++k) {
    for (int c = 0; c < counts[k]; ++c) hand.append(kTileKinds[k]);
  }
  return hand;
}
}  // namespace

HandString CompleteHand(Random& random, int tiles) { return FromCounts(CompleteCounts(random, tiles)); }

HandString NearMissHand(Random& random) {
  KindCounts counts = CompleteCounts(random, 14);
  int out = Below(random, kKinds);
  while (counts[static_cast<std::size_t>(out)] == 0) out = (out + 1) % kKinds;
  // Passing over kinds already at four keeps the limit after the exchange.
  int in = Below(random, kKinds);
  while (in == out || counts[static_cast<std::size_t>(in)] == 4) in = (in + 1) % kKinds;
  --counts[static_cast<std::size_t>(out)];
  ++counts[static_cast<std::size_t>(in)];
  return FromCounts(counts);
}

HandString WallHand(Random& random) {
  std::array<TileCode, 108> wall{};
  ShuffleTiles(wall, random);
  HandString hand;
  for (std::size_t i = 0; i < 14; ++i) hand.append(wall[i]);
  return SortTiles(hand);
}

HandString DealtHand(Pcg32Random& random) {
  std::array<int, 108> tiles{};
  // Four tiles per kind: 0 to 3 give kind 0, 104 to 107 give kind 26.
  for (int i = 0; i < 108; ++i) tiles[static_cast<std::size_t>(i)] = i / 4;
  KindCounts counts{};
  for (std::uint32_t i = 0; i < 14; ++i) {
    // Only the first 14 steps of a shuffle: j runs from i to 107, so a dealt tile cannot come up
    // again.
    const std::uint32_t j = i + random.NextU32() % (108 - i);
    std::swap(tiles[i], tiles[j]);
    ++counts[static_cast<std::size_t>(tiles[i])];
  }
  return FromCounts(counts);
}
