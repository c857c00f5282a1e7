#pragma once
#include <string>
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
// Stacks many slots of one area in turn, remembering the area's front and back instead of
// looking for them at every slot.
class ZOrderStack {
 public:
  explicit ZOrderStack(Area area);
  void Place(int k, ZOrderPosition where);

 private:
  Area area_;
  int back_ = 0, front_ = 0;
};
void SetSize(Control& strip, double width, double height);
// A control's picture or caption set to the text; every discard writes one.
void WriteText(std::string& text, std::string_view with);
// Show the picture in slot k: load it, then make the slot visible.
void FillSlot(Area area, int k, std::string_view file);
