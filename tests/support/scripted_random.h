#pragma once
#include <deque>

#include "core/random.h"

// Hands out the given values in order, then the fallback forever.
class ScriptedRandom final : public Random {
 public:
  ScriptedRandom(std::initializer_list<float> values = {}, float fallback = 0.0F)
      : values_(values), fallback_(fallback) {}
  void push(float v) { values_.push_back(v); }
  float Next() override {
    if (values_.empty()) return fallback_;
    const float v = values_.front();
    values_.pop_front();
    return v;
  }

 private:
  std::deque<float> values_;
  float fallback_;
};
