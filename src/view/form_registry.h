#pragma once
#include <vector>

#include "view/control.h"

// The look of a panel's buttons: their height in twips and their caption's size.
struct ButtonLook {
  double height;
  int fontPt;
};

// Every control and timer of the window, in creation order, so the shell can build one widget
// per control and the test host can run every timer. It lays out; the game binds the handlers.
class FormRegistry {
 public:
  Control& Add(Control& c, ControlKind kind, const char* name, Control* parent = nullptr, int index = -1) {
    c.kind = kind;
    c.name = name;
    c.parent = parent;
    c.index = index;
    controls_.push_back(&c);
    return c;
  }
  // A captioned button, placed in twips.
  Control& AddButton(const ButtonLook& look, Control& c, const char* name, Control* parent, double left, double top,
                     double width, const char* caption) {
    Add(c, ControlKind::Button, name, parent).Place(left, top, width, look.height);
    c.Caption = caption;
    c.style.fontPt = look.fontPt;
    return c;
  }
  template <std::size_t N>
  void AddArray(ControlArray<N>& array, ControlKind kind, const char* name, Control* parent = nullptr) {
    for (std::size_t i = 0; i < N; ++i) Add(array[i], kind, name, parent, static_cast<int>(i));
  }
  Timer& AddTimer(Timer& t, const char* name, int interval, bool enabled) {
    t.name = name;
    t.Interval = interval;
    t.Enabled = enabled;
    timers_.push_back(&t);
    return t;
  }
  const std::vector<Control*>& controls() const { return controls_; }
  const std::vector<Timer*>& timers() const { return timers_; }

 private:
  std::vector<Control*> controls_;
  std::vector<Timer*> timers_;
};
