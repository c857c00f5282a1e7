#pragma once
#include "view/control.h"
#include "view/form_registry.h"

// The sliding puzzle's panel.
struct PuzzleForm {
  ControlArray<37> Image55;
  Control Label30;  // elapsed seconds
  Control Label36;  // reward of the last win
  Timer Timer5;

  void Init(FormRegistry& r, Control& panel);
};
