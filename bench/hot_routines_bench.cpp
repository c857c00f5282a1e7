/*
 * Times sorting one unsorted hand of 14 two-digit tiles and shuffling 108 tiles, where each
 * shuffle starts from the order the last one left.
 */
#include <benchmark/benchmark.h>

#include "core/random.h"
#include "core/sort.h"
#include "core/wall.h"

namespace {
void BM_SortTiles(benchmark::State& state) {
  const char* hand = "5911311131391719553315351333";
  for (auto _ : state) benchmark::DoNotOptimize(SortTiles(hand));
}
BENCHMARK(BM_SortTiles);

void BM_ShuffleTiles(benchmark::State& state) {
  Pcg32Random random(1);
  std::array<TileCode, 108> tiles{};
  for (auto _ : state) {
    ShuffleTiles(tiles, random);
    benchmark::DoNotOptimize(tiles);
  }
}
BENCHMARK(BM_ShuffleTiles);
}  // namespace
