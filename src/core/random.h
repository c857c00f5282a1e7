#pragma once
#include <cstdint>
#include <span>

// Uniform single-precision values in [0, 1). The game owns its generator and its mapping so
// that one seed gives one wall on every machine and standard library.
class Random {
 public:
  virtual ~Random() = default;
  virtual float Next() = 0;
  // The next values in turn, as many calls of Next would give: one call for a whole shuffle.
  virtual void Fill(std::span<float> values) {
    for (float& value : values) value = Next();
  }
};

// PCG-XSH-RR 64/32 (O'Neill), mapped to [0, 1) by its top 24 bits, which a float holds exactly.
class Pcg32Random final : public Random {
 public:
  explicit Pcg32Random(std::uint64_t seed);
  void Seed(std::uint64_t seed);
  std::uint32_t NextU32();
  float Next() override;
  void Fill(std::span<float> values) override;

 private:
  std::uint64_t state_ = 0;
};

std::uint64_t ClockSeed();
