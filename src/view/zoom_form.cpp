#include "view/zoom_form.h"

#include <string>

#include "core/game.h"
#include "core/pause.h"
#include "core/zoom.h"
#include "storage/player_prefs.h"
#include "view/player_form.h"

void ZoomForm::Init(FormRegistry& r, Control& screenSettings) {
  r.Add(ZoomButton, ControlKind::Button, "ZoomButton", &screenSettings).Place(2250, kPlayerRowTop, 1155, 330);
  ZoomButton.onClick = ZoomButtonClick;
  ZoomButton.style.fontPt = 8;
}

void ShowZoomSetting(Game& g) {
  g.form.ZoomButton.Caption = "缩放：" + std::to_string(g.settings.zoomPercent) + "%";
}

void ZoomButtonClick(Game& g, int) {
  if (TablePaused(g)) return;
  g.settings.zoomPercent = NextZoomStep(g.settings.zoomPercent);
  SavePlayerPrefs(g.settings);
  ShowZoomSetting(g);
}
