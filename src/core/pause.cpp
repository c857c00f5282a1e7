/*
 * Pauses play in proportion to a scroll bar's value; autoplay skips the wait.
 */
#include "core/pause.h"

#include "core/game.h"

int SpeedSetting(const Game& g) { return g.form.HScroll2.Value; }

void Wait2(Game& g) {
  if (g.autoPlay) return;
  g.host.wait(20 * SpeedSetting(g), nullptr);
}
