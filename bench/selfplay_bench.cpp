#include <benchmark/benchmark.h>

#include "core/table.h"
#include "console/selfplay.h"
#include "instruction_counter.h"

namespace {
// Whole hands through the table's own engine with silent events, seed 7 as
// `majiang --selfplay N --seed 7`. The work counters show a change of rules as a change of
// counts, not of speed; instructions per hand show a change of speed without the machine's noise
// (where perf cannot count them, scripts/selfplay_instructions.sh counts them under callgrind).
void BM_SelfPlayHands(benchmark::State& state) {
  const long hands = state.range(0);
  SelfPlayResult last;
  InstructionCounter instructions;
  for (auto _ : state) {
    instructions.resume();
    last = PlaySelfPlay(hands, 7);
    instructions.pause();
    benchmark::DoNotOptimize(last.checksum);
  }
  const double played = static_cast<double>(state.iterations()) * static_cast<double>(hands);
  state.SetItemsProcessed(state.iterations() * hands);
  state.counters["hands/s"] = benchmark::Counter(played, benchmark::Counter::kIsRate);
  if (instructions.available()) {
    state.counters["instructions/hand"] = static_cast<double>(instructions.count()) / played;
  }
  const auto perHand = [&](std::uint64_t count) { return static_cast<double>(count) / static_cast<double>(hands); };
  state.counters["draws/hand"] = perHand(last.stats.draws);
  state.counters["winTests/hand"] = perHand(last.stats.winTests);
  state.counters["pongs/hand"] = perHand(last.stats.pongs);
  state.counters["kongs/hand"] = perHand(last.stats.kongs);
  state.counters["selfDraws"] = static_cast<double>(last.stats.selfDraws);
  state.counters["discardWins"] = static_cast<double>(last.stats.discardWins);
  state.counters["drawnHands"] = static_cast<double>(last.stats.drawnHands);
  state.counters["tableBytes"] = static_cast<double>(sizeof(Table));
  state.SetLabel("checksum " + std::to_string(last.checksum));
}
BENCHMARK(BM_SelfPlayHands)->Arg(20000)->Unit(benchmark::kMillisecond);
}  // namespace
