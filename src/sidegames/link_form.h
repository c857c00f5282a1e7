#pragma once
#include "view/control.h"
#include "view/form_registry.h"

// The link-match game's panel.
struct LinkForm {
  ControlArray<108> Image65;
  Control Label66;  // hint line
  Control Label69;  // countdown
  Timer Timer60;

  void Init(FormRegistry& r, Control& panel);
};
