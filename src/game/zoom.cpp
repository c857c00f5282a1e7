#include "game/zoom.h"

#include <string>

#include "game/game.h"
#include "game/pause.h"
#include "storage/zoom_steps.h"
#include "storage/player_prefs.h"

int ShownZoomPercent(const Game& g) { return ShownZoom(g.settings.zoomPercent, g.form.LargestFittingZoom); }

void ShowZoomSetting(Game& g) {
  g.form.ZoomButton.Caption = "缩放：" + std::to_string(ShownZoomPercent(g)) + "%";
}

void OnScreenRoomKnown(Game& g, int width, int height) {
  g.form.LargestFittingZoom = ::LargestFittingZoom(width, height);
  ShowZoomSetting(g);
}

// A step too large for the screen is passed over; the choice kept is the step shown.
void ZoomButtonClick(Game& g, int) {
  if (TablePaused(g)) return;
  const int next = NextZoomStep(ShownZoomPercent(g));
  g.settings.zoomPercent = next <= g.form.LargestFittingZoom ? next : kZoomSteps.front();
  SavePlayerPrefs(g.settings);
  ShowZoomSetting(g);
}
