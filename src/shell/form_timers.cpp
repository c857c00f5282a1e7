#include "shell/form_timers.h"

#include <QTimer>

#include "core/game.h"

FormTimers::FormTimers(Game& game, const std::vector<Timer*>& timers) : game_(game) {
  slots_.resize(timers.size());
  for (std::size_t i = 0; i < timers.size(); ++i) {
    slots_[i].timer = timers[i];
    slots_[i].qtimer = new QTimer(this);
    connect(slots_[i].qtimer, &QTimer::timeout, this, [this, i] { tick(i); });
  }
}

void FormTimers::sync() {
  for (Slot& s : slots_) {
    const Timer& t = *s.timer;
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
  s.ticking = true;
  s.timer->onTick(game_);
  s.ticking = false;
}
