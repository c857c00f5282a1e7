#include "view/view_ops.h"

#include <algorithm>

// Resized within its room, a short text is copied without the general replace (a picture name
// keeps its length from one tile to the next). The room stays put, so `with` may be part of it.
void WriteText(std::string& text, std::string_view with) {
  if (with.size() > text.capacity()) {
    text.assign(with);
    return;
  }
  text.resize(with.size());
  std::char_traits<char>::move(text.data(), with.data(), with.size());
}

// Front and back are relative to the other slots of the same area, which is all the wall needs.
void SetZOrder(Area area, int k, ZOrderPosition where) { ZOrderStack(area).Place(k, where); }

ZOrderStack::ZOrderStack(Area area) : area_(area) {
  if (area.empty()) return;
  auto [low, high] = std::minmax_element(area.begin(), area.end(),
                                         [](const Control& a, const Control& b) { return a.ZOrder < b.ZOrder; });
  back_ = low->ZOrder;
  front_ = high->ZOrder;
}

void ZOrderStack::Place(int k, ZOrderPosition where) {
  Control* c = Slot(area_, k);
  if (c == nullptr) return;
  c->ZOrder = where == ZOrderPosition::Front ? ++front_ : --back_;
}

void SetSize(Control& strip, double width, double height) {
  strip.Width = width;
  strip.Height = height;
}

