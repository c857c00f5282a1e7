/*
 * Turns twip positions into whole pixels, scales pixel boxes for zoom and decides which controls
 * are drawn.
 */
#include "view/pixel_box.h"

#include <algorithm>
#include <cmath>

int RoundPixels(double twips) {
  if (!std::isfinite(twips)) return 0;
  // Clamping first keeps the value within int before the cast.
  return static_cast<int>(std::lround(std::clamp(twips / kTwipsPerPixel, -1e6, 1e6)));
}

PixelBox PixelBoxOf(const Control& c) {
  return {RoundPixels(c.Left), RoundPixels(c.Top), std::max(0, RoundPixels(c.Width)), std::max(0, RoundPixels(c.Height))};
}

PixelBox ZoomedBox(const PixelBox& box, double zoom) {
  const auto scaled = [zoom](int pixels) { return static_cast<int>(std::lround(pixels * zoom)); };
  // At zoom 1.5, boxes spanning 1 to 2 and 2 to 3 become 2 to 3 and 3 to 5.
  const int left = scaled(box.left), top = scaled(box.top);
  return {left, top, scaled(box.right()) - left, scaled(box.bottom()) - top};
}

bool ShownOnScreen(const Control& c) {
  return c.Visible && !(c.kind == ControlKind::Button && !c.Enabled && !c.Picture.empty());
}
