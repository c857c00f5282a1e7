#pragma once
#include "view/control.h"
#include "view/form_registry.h"

// The table's zoom switch among the screen settings.
struct ZoomForm {
  Control ZoomButton;

  void Init(FormRegistry& r, Control& screenSettings);
};

void ShowZoomSetting(Game& g);
// Each click takes the next zoom step; the window follows at once and the step is remembered.
void ZoomButtonClick(Game& g, int index);
