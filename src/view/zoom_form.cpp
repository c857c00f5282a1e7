/*
 * Registers the zoom button with the given screen settings, then places and styles it.
 */
#include "view/zoom_form.h"

#include "view/player_form.h"

void ZoomForm::Init(FormRegistry& r, Control& screenSettings) {
  r.Add(ZoomButton, ControlKind::Button, "ZoomButton", &screenSettings).Place(2250, kPlayerRowTop, 1155, 330);
  ZoomButton.style.fontPt = 8;
}
