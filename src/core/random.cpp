/*
 * Steps a 64-bit linear congruential state and scrambles the value from before each step into 32
 * bits, so a seed fixes the whole sequence; ClockSeed offers a seed taken from the system clock.
 */
#include "core/random.h"

#include <chrono>

namespace {
constexpr std::uint64_t kMultiplier = 6364136223846793005ULL;
constexpr std::uint64_t kIncrement = 1442695040888963407ULL;
}  // namespace

Pcg32Random::Pcg32Random(std::uint64_t seed) { Seed(seed); }

void Pcg32Random::Seed(std::uint64_t seed) {
  state_ = 0;
  NextU32();
  state_ += seed;
  NextU32();
}

std::uint32_t Pcg32Random::NextU32() {
  const std::uint64_t old = state_;
  state_ = old * kMultiplier + kIncrement;
  const auto xorshifted = static_cast<std::uint32_t>(((old >> 18U) ^ old) >> 27U);
  const auto rot = static_cast<std::uint32_t>(old >> 59U);
  // With rot 0 the mask makes the left shift 0 instead of 32, which would be undefined.
  return (xorshifted >> rot) | (xorshifted << ((32U - rot) & 31U));
}

float Pcg32Random::Next() { return static_cast<float>(NextU32() >> 8) * 0x1p-24F; }

void Pcg32Random::Fill(std::span<float> values) {
  for (float& value : values) value = Pcg32Random::Next();
}

std::uint64_t ClockSeed() {
  return static_cast<std::uint64_t>(std::chrono::system_clock::now().time_since_epoch().count());
}
