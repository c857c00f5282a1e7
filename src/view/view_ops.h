#pragma once
#include <string_view>

#include "view/control.h"

// The view operations over an area of slots. An index outside the area does nothing.
struct SlotPosition {
  double Left = 0, Top = 0;
};
enum class ZOrderPosition { Front, Back };

void SetPicture(Area area, int k, std::string_view file);
void SetVisible(Area area, int k, bool visible);
bool IsVisible(Area area, int k);
void MoveTo(Area area, int k, double left, double top);
SlotPosition PositionOf(Area area, int k);
void SetZOrder(Area area, int k, ZOrderPosition where);
void SetSize(Control& strip, double width, double height);
// Show the picture in slot k: load it, then make the slot visible.
void FillSlot(Area area, int k, std::string_view file);
