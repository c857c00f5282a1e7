#include "game/pause.h"

#include <algorithm>

#include "game/game.h"
#include "view/form.h"

namespace {
bool IsPaused(const Game& g) { return g.pause != PauseCause::None; }
bool IsRunning(const Game& g) { return g.pause == PauseCause::None; }
}  // namespace

int SpeedSetting(const Game& g) { return g.form.speedBar.Value; }

void PauseBetweenMoves(Game& g) {
  PausableWait(g, 20 * SpeedSetting(g));
}

void PausableWait(Game& g, int ms) {
  std::int64_t left = std::max(ms, 0);
  for (;;) {
    if (g.host.quitting()) return;
    if (IsPaused(g)) {
      g.host.wait(-1, IsRunning);
      continue;
    }
    const std::int64_t start = g.host.elapsedMs();
    g.host.wait(static_cast<int>(left), IsPaused);
    // Only a pause ends the wait before its deadline.
    if (!IsPaused(g)) return;
    left = std::max<std::int64_t>(left - (g.host.elapsedMs() - start), 0);
  }
}

bool TablePaused(const Game& g) { return IsPaused(g); }

void PauseTable(Game& g, PauseCause cause) {
  if (IsPaused(g) || cause == PauseCause::None) return;
  g.pause = cause;
  g.form.pauseSign.Visible = true;
}

void ResumeTable(Game& g) {
  g.pause = PauseCause::None;
  g.form.pauseSign.Visible = false;
}

void TogglePause(Game& g) {
  if (IsPaused(g)) {
    ResumeTable(g);
  } else {
    PauseTable(g, PauseCause::Player);
  }
}

void WindowMinimizedChanged(Game& g, bool minimized) {
  if (minimized) {
    PauseTable(g, PauseCause::Minimized);
  } else if (g.pause == PauseCause::Minimized) {
    ResumeTable(g);
  }
}

bool HeldByPause(const Game& g, const Timer& t) {
  if (!IsPaused(g)) return false;
  const Form& f = g.form;
  return &t == &f.handRedrawTimer || &t == &f.discardGlideTimer || &t == &f.puzzleClockTimer ||
         &t == &f.linkCountdownTimer;
}
