#pragma once
#include "view/control.h"

// The window is drawn in pixels of 15 twips. Kept here so the shell and the layout tests agree on
// exactly where a control lands.
struct PixelBox {
  int left = 0, top = 0, width = 0, height = 0;

  int right() const { return left + width; }
  int bottom() const { return top + height; }
  bool Overlaps(const PixelBox& other) const {
    return left < other.right() && other.left < right() && top < other.bottom() && other.top < bottom();
  }
};

inline constexpr double kTwipsPerPixel = 15;

// Twips to the nearest pixel; anything not finite is 0 and the result stays in a sane range.
int RoundPixels(double twips);
// Where the control is drawn, relative to its parent.
PixelBox PixelBoxOf(const Control& c);
// The box drawn zoom times larger. Edges are scaled, not sizes, so boxes that touch at zoom 1 still
// touch and none grows past the zoomed window.
PixelBox ZoomedBox(const PixelBox& box, double zoom);
// Picture buttons that share a place stand in for one another: only the enabled one is shown.
bool ShownOnScreen(const Control& c);
