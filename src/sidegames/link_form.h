#pragma once
#include "view/control.h"
#include "view/form_registry.h"

// The link-match game's panel.
struct LinkForm {
  ControlArray<108> Image65;  // tiles, board order
  Control Command66;          // start
  Control Label66;            // hint line; its text is the selection state
  Control Label67;            // cleared pairs
  Control Label68;            // "倒计时："
  Control Label69;            // countdown
  Control Label70;            // score line
  Control Line61, Line62, Line63, Line64;  // selection frame: top, left, bottom, right
  Control Line65, Line66, Line67;          // path of the last removed pair
  Timer Timer60;

  void Init(FormRegistry& r, Control& panel);
};
