/*
 * Times the win test on three kinds of hands and the discard choice on one of them. Each kind is a
 * large set made from a fixed seed before timing starts, so runs meet the same hands and the cost
 * of making them stays out of the result.
 */
#include <benchmark/benchmark.h>

#include <vector>

#include "core/random.h"
#include "rules/discard_choice.h"
#include "rules/sample_hands.h"
#include "rules/win_test.h"

namespace {
constexpr std::size_t kSetSize = 65'536;  // a power of two: the cycling index is a mask

template <typename MakeHand>
std::vector<HandString> HandSet(std::uint64_t seed, MakeHand make) {
  Pcg32Random random(seed);
  std::vector<HandString> hands;
  hands.reserve(kSetSize);
  for (std::size_t i = 0; i < kSetSize; ++i) hands.push_back(make(random));
  return hands;
}

const std::vector<HandString>& CompleteHands() {
  // Built at the first call and then kept, since the library may call a benchmark several times
  // while it settles on an iteration count.
  static const auto hands = HandSet(101, [](Random& r) { return CompleteHand(r); });
  return hands;
}
const std::vector<HandString>& NearMissHands() {
  static const auto hands = HandSet(202, [](Random& r) { return NearMissHand(r); });
  return hands;
}
const std::vector<HandString>& WallHands() {
  static const auto hands = HandSet(303, [](Random& r) { return WallHand(r); });
  return hands;
}

void RunIsWinningHand(benchmark::State& state, const std::vector<HandString>& hands) {
  std::size_t i = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(IsWinningHand(hands[i]));
    // Wraps without a division: after 65,535 comes 65,536, whose low 16 bits are 0.
    i = (i + 1) & (kSetSize - 1);
  }
  state.SetItemsProcessed(state.iterations());
}

void BM_IsWinningHand_Complete(benchmark::State& state) { RunIsWinningHand(state, CompleteHands()); }
void BM_IsWinningHand_NearMiss(benchmark::State& state) { RunIsWinningHand(state, NearMissHands()); }
void BM_IsWinningHand_Wall(benchmark::State& state) { RunIsWinningHand(state, WallHands()); }
BENCHMARK(BM_IsWinningHand_Complete);
BENCHMARK(BM_IsWinningHand_NearMiss);
BENCHMARK(BM_IsWinningHand_Wall);

void BM_ChooseDiscard(benchmark::State& state) {
  const auto& hands = WallHands();
  // The generator runs on across iterations, so a hand met again after a full cycle is judged with
  // other random numbers.
  Pcg32Random random(404);
  std::size_t i = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(ChooseDiscard(hands[i], random));
    i = (i + 1) & (kSetSize - 1);
  }
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_ChooseDiscard);
}  // namespace
