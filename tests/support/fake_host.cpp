/*
 * Moves a virtual clock straight from one due timer to the next, without real waiting. `advance`
 * and `run` both fire timers through `fireDueTimer`, which asks `nextDue` to bring the pause and
 * the schedule up to date before it picks one; `run` also gives the player moments, through
 * `step`. Handlers run inside these calls, so what they enable, restart or pause counts from the
 * next pick on.
 */
#include "support/fake_host.h"

#include <algorithm>

#include "game/game.h"

void FakeHost::scheduleNewlyEnabled() {
  for (Timer* t : game_->form.timers()) {
    const bool running = t->Enabled && t->Interval > 0 && t->onTick != nullptr;
    if (!running) {
      due_.erase(t);
      starts_.erase(t);
    } else if (!due_.contains(t) || starts_[t] != t->starts) {
      // A timer stopped and started again between two picks is enabled at both; its changed count
      // of starts is what gives it a whole new interval.
      due_[t] = now_ + t->Interval;
      starts_[t] = t->starts;
    }
  }
}

void FakeHost::followPause() {
  const bool paused = TablePaused(*game_);
  if (paused && !pausedAt_) {
    pausedAt_ = now_;
    held_.clear();
    for (Timer* t : game_->form.timers()) {
      if (HeldByPause(*game_, *t)) held_.push_back(t);
    }
  } else if (!paused && pausedAt_) {
    for (Timer* t : held_) {
      // A timer due at 100 and held from 40 to 70 moves to 130. One without an entry is skipped,
      // as `+=` would create a due time out of the pause's length alone.
      if (due_.contains(t)) due_[t] += now_ - *pausedAt_;
    }
    pausedAt_.reset();
  }
}

Timer* FakeHost::nextDue(std::int64_t until) {
  // The pause is settled first: a held timer restarted at the moment of resuming is then scheduled
  // from now, without the pause added on top.
  followPause();
  scheduleNewlyEnabled();
  Timer* best = nullptr;
  for (auto& [timer, when] : due_) {
    if (HeldByPause(*game_, *timer)) continue;
    if (when <= until && (best == nullptr || when < due_[best])) best = timer;
  }
  return best;
}

bool FakeHost::fireDueTimer(std::int64_t until) {
  if (game_ == nullptr) return false;
  Timer* t = nextDue(until);
  if (t == nullptr) return false;
  now_ = std::max(now_, due_[t]);
  // Booked again before the handler runs, so that a handler which stops or restarts its own timer
  // has the last word.
  due_[t] = now_ + t->Interval;
  t->onTick(*game_);
  return true;
}

void FakeHost::advance(std::int64_t ms) {
  const std::int64_t until = now_ + std::max<std::int64_t>(ms, 0);
  while (fireDueTimer(until)) {
  }
  now_ = until;
}

void FakeHost::letPlayerAct() {
  nextPlayerAt_ = now_ + playerStepMs;
  if (!onPump || game_ == nullptr) return;
  ++playerMoments;
  onPump(*game_);
}

void FakeHost::step(std::int64_t until) {
  const bool player = onPump && game_ != nullptr;
  const std::int64_t playerAt = player ? std::max(nextPlayerAt_, now_) : until;
  const std::int64_t stepEnd = std::min(playerAt, until);
  // With a timer and the player both due at 10, the timer fires first and the player acts in a
  // later step, still at 10.
  if (fireDueTimer(stepEnd)) return;
  now_ = stepEnd;
  if (player && now_ == playerAt) letPlayerAct();
}

void FakeHost::run(std::int64_t ms, const std::function<bool(const Game&)>& done) {
  const bool endless = ms < 0;
  const std::int64_t until = now_ + (endless ? kHangMs : ms);
  const auto ended = [&] { return quitting() || (done && game_ != nullptr && done(*game_)); };
  // What is due at once still runs, as pending events do.
  while (fireDueTimer(now_)) {
    if (ended()) return;
  }
  while (now_ < until && !ended()) step(until);
  if (endless && !ended()) {
    hung = true;
    requestQuit();
  }
}

void FakeHost::playHand() {
  run(-1, [](const Game& g) { return g.play.run.wait == HandWait::Nothing; });
}
