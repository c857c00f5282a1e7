#include <benchmark/benchmark.h>

#include "engine/selfplay.h"

namespace {
// Whole hands through the same routines the window uses (Form updates included, no pauses).
// The work counters show a change of rules as a change of counts, not of speed.
void BM_SelfPlayHands(benchmark::State& state) {
  const long hands = state.range(0);
  SelfPlayResult last;
  for (auto _ : state) {
    last = PlaySelfPlay(hands, 1);
    benchmark::DoNotOptimize(last.checksum);
  }
  state.SetItemsProcessed(state.iterations() * hands);
  const auto perHand = [&](std::uint64_t count) { return static_cast<double>(count) / static_cast<double>(hands); };
  state.counters["draws/hand"] = perHand(last.stats.draws);
  state.counters["winTests/hand"] = perHand(last.stats.winTests);
  state.counters["pongs/hand"] = perHand(last.stats.pongs);
  state.counters["kongs/hand"] = perHand(last.stats.kongs);
  state.counters["selfDraws"] = static_cast<double>(last.stats.selfDraws);
  state.counters["discardWins"] = static_cast<double>(last.stats.discardWins);
  state.counters["drawnHands"] = static_cast<double>(last.stats.drawnHands);
  state.SetLabel("checksum " + std::to_string(last.checksum));
}
BENCHMARK(BM_SelfPlayHands)->Arg(20000)->Unit(benchmark::kMillisecond);
}  // namespace
