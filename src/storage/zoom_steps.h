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

// The largest step whose window fits a screen area of width x height pixels; the classic size
// when none does, since the window is never drawn smaller.
constexpr int LargestFittingZoom(int width, int height) {
  int largest = kZoomSteps.front();
  for (int step : kZoomSteps) {
    // The window's pixels at a step, rounded as the shell rounds its edges.
    if ((802 * step + 50) / 100 <= width && (601 * step + 50) / 100 <= height) largest = step;
  }
  return largest;
}

// The step drawn: the chosen one, or the largest that fits when it does not.
constexpr int ShownZoom(int chosen, int largestFitting) {
  int shown = kZoomSteps.front();
  for (int step : kZoomSteps) {
    if (step <= chosen && step <= largestFitting) shown = step;
  }
  return shown;
}
