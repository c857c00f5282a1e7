#include "support/fake_host.h"

#include "core/game.h"

void FakeHost::pumpEvents() {
  ++pumps;
  // A click handler may itself pump (a discard pauses); the script must not re-enter.
  if (!onPump || game_ == nullptr || pumping_) return;
  pumping_ = true;
  onPump(*game_);
  pumping_ = false;
}

void FakeHost::scheduleNewlyEnabled() {
  for (Timer* t : game_->form.timers()) {
    const bool running = t->Enabled && t->Interval > 0 && t->onTick != nullptr;
    if (!running) {
      due_.erase(t);
    } else if (!due_.contains(t)) {
      due_[t] = now_ + t->Interval;
    }
  }
}

Timer* FakeHost::nextDue(std::int64_t until) {
  scheduleNewlyEnabled();
  Timer* best = nullptr;
  for (auto& [timer, when] : due_) {
    if (when <= until && (best == nullptr || when < due_[best])) best = timer;
  }
  return best;
}

void FakeHost::sleepMs(int ms) {
  const std::int64_t until = now_ + (ms > 0 ? ms : 0);
  if (game_ != nullptr) {
    while (Timer* t = nextDue(until)) {
      now_ = due_[t];
      due_[t] = now_ + t->Interval;
      t->onTick(*game_);
    }
  }
  now_ = until;
}
