#include "shell/form_timers.h"

#include <QTimer>
#include <algorithm>

#include "game/game.h"

FormTimers::FormTimers(Game& game, const std::vector<Timer*>& timers) : game_(game) {
  slots_.resize(timers.size());
  for (std::size_t i = 0; i < timers.size(); ++i) {
    slots_[i].timer = timers[i];
    slots_[i].qtimer = new QTimer(this);
    connect(slots_[i].qtimer, &QTimer::timeout, this, [this, i] { tick(i); });
  }
}

void FormTimers::hold(Slot& s, bool held) {
  s.held = held;
  if (held) {
    s.resumeIn = s.qtimer->isActive() ? std::max(s.qtimer->remainingTime(), 0) : 0;
    s.qtimer->stop();
  } else if (s.running) {
    s.qtimer->start(s.resumeIn);
  }
}

void FormTimers::sync() {
  for (Slot& s : slots_) {
    const Timer& t = *s.timer;
    const bool held = HeldByPause(game_, t);
    if (held != s.held) hold(s, held);
    if (s.held) continue;
    const bool run = t.Enabled && t.Interval > 0 && t.onTick != nullptr;
    if (run == s.running && (!run || (t.Interval == s.interval && t.starts == s.starts))) continue;
    s.running = run;
    s.interval = t.Interval;
    s.starts = t.starts;
    if (run) {
      s.qtimer->start(t.Interval);
    } else {
      s.qtimer->stop();
    }
  }
}

void FormTimers::tick(std::size_t i) {
  Slot& s = slots_[i];
  // A handler that waits lets events through; its own timer must not run it again meanwhile.
  if (s.ticking || game_.host.quitting() || !s.timer->Enabled || s.timer->onTick == nullptr) return;
  if (s.held) {
    s.qtimer->stop();
    s.resumeIn = 0;
    return;
  }
  if (s.qtimer->interval() != s.interval) s.qtimer->setInterval(s.interval);
  s.ticking = true;
  s.timer->onTick(game_);
  s.ticking = false;
  // A tick may start the next timer of a chain (the hand's pauses); it starts now, not when the
  // loop next sleeps.
  sync();
}
