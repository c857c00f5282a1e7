#pragma once
#include <string>
#include <string_view>

#include "view/control.h"

// The view operations over an area of slots. An index outside the area does nothing.
struct SlotPosition {
  double Left = 0, Top = 0;
};
enum class ZOrderPosition { Front, Back };

// Slot k of the area, or nothing. Inline, as the operations below: the views call them for every
// tile they touch.
inline Control* Slot(Area area, int k) {
  return k >= 0 && static_cast<std::size_t>(k) < area.size() ? &area[static_cast<std::size_t>(k)] : nullptr;
}
// A control's picture or caption set to the text; every discard writes one.
void WriteText(std::string& text, std::string_view with);

inline void SetPicture(Area area, int k, std::string_view file) {
  if (Control* c = Slot(area, k)) WriteText(c->Picture, file);
}
inline void SetVisible(Area area, int k, bool visible) {
  if (Control* c = Slot(area, k)) c->Visible = visible;
}
inline bool IsVisible(Area area, int k) {
  const Control* c = Slot(area, k);
  return c != nullptr && c->Visible;
}
inline void MoveTo(Area area, int k, double left, double top) {
  if (Control* c = Slot(area, k)) c->Move(left, top);
}
inline SlotPosition PositionOf(Area area, int k) {
  const Control* c = Slot(area, k);
  return c != nullptr ? SlotPosition{c->Left, c->Top} : SlotPosition{};
}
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
// Show the picture in slot k: load it, then make the slot visible.
inline void FillSlot(Area area, int k, std::string_view file) {
  SetPicture(area, k, file);
  SetVisible(area, k, true);
}
