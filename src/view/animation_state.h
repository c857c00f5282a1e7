#pragma once
#include <cstdint>

// The discard glide: one animation at a time.
struct AnimationState {
  std::int16_t AnimSeat = 0;
  std::int16_t AnimStep = 0;
  std::int16_t AnimLeft = 0;
  std::int16_t AnimTop = 0;
  std::int16_t AnimIndex = 0;
};
