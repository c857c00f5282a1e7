#pragma once
#include "view/control.h"
#include "view/form_registry.h"

// The table's zoom switch among the screen settings.
struct ZoomForm {
  Control ZoomButton;
  int LargestFittingZoom = 200;  // of the screen the window stands on, as the shell last saw it

  void Init(FormRegistry& r, Control& screenSettings);
};
