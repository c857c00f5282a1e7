#include <benchmark/benchmark.h>

#include "advice/hint.h"
#include "advice/waits.h"

namespace {
// A fresh 14-tile hand of three suits and no two alike: fourteen candidates, the most a hand can have.
constexpr const char* kDealtHand = "1113151719313335373951535557";

void BM_HintFourteenTiles(benchmark::State& state) {
  const SeatView view = ViewOfLoneHand(kDealtHand);
  std::uint64_t seed = 1;
  for (auto _ : state) benchmark::DoNotOptimize(SuggestedDiscard(view, seed++));
}
BENCHMARK(BM_HintFourteenTiles)->Unit(benchmark::kMillisecond);

void BM_WaitingTilesThirteen(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(WaitingTiles("11111112131415161718191919"));
}
BENCHMARK(BM_WaitingTilesThirteen);
}  // namespace
