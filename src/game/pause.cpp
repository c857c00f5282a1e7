/*
 * Keeps one pause cause for the table, with None meaning it runs, and switches the pause sign
 * along with it.
 */
#include "game/pause.h"

#include "game/game.h"
#include "view/form.h"

namespace {
bool IsPaused(const Game& g) { return g.pause != PauseCause::None; }
}  // namespace

int SpeedSetting(const Game& g) { return g.form.speedBar.Value; }

bool TablePaused(const Game& g) { return IsPaused(g); }

void PauseTable(Game& g, PauseCause cause) {
  // The first cause stands: minimising a table the player has paused leaves Player in place.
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
  // Timers are recognised by address, so t must be the form's own object; a copy would not count
  // as held.
  return &t == &f.paceTimer || &t == &f.handRedrawTimer || &t == &f.discardGlideTimer || &t == &f.puzzleClockTimer ||
         &t == &f.linkCountdownTimer;
}
