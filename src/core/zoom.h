#pragma once
#include <algorithm>
#include <array>

// How large the table is drawn, in percent of the classic 802 x 601 window.
inline constexpr std::array<int, 4> kZoomSteps = {100, 125, 150, 200};

constexpr bool IsZoomStep(int percent) {
  return std::find(kZoomSteps.begin(), kZoomSteps.end(), percent) != kZoomSteps.end();
}

// The factor a percent stands for; a value that is no step draws the classic size.
constexpr double ZoomFactor(int percent) { return IsZoomStep(percent) ? percent / 100.0 : 1.0; }

// The step after percent, the smallest again after the largest or after a value that is no step.
constexpr int NextZoomStep(int percent) {
  const auto* it = std::find(kZoomSteps.begin(), kZoomSteps.end(), percent);
  return it == kZoomSteps.end() || it + 1 == kZoomSteps.end() ? kZoomSteps.front() : *(it + 1);
}
