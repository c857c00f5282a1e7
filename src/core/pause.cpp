#include "core/pause.h"

#include "core/game.h"

int SpeedSetting(const Game& g) { return g.form.HScroll2.Value; }

void Wait2(Game& g) {
  if (g.autoPlay) return;
  Host& host = g.host;
  host.pumpEvents();
  for (int slice = 0; slice < 20 && !host.quitting(); ++slice) {
    host.pumpEvents();
    host.sleepMs(SpeedSetting(g));
    host.pumpEvents();
  }
}
