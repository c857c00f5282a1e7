#include "game/host.h"

#include <chrono>
#include <ctime>

std::int64_t Host::elapsedMs() const {
  using namespace std::chrono;
  return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}

int Host::today() const {
  using namespace std::chrono;
  const std::time_t now = system_clock::to_time_t(system_clock::now());
  std::tm local{};
  localtime_r(&now, &local);
  const year_month_day date{year{local.tm_year + 1900}, month{static_cast<unsigned>(local.tm_mon + 1)},
                            day{static_cast<unsigned>(local.tm_mday)}};
  return static_cast<int>(sys_days{date}.time_since_epoch().count());
}

void Host::wait(int ms, WaitDone done) {
  ++waitsStarted_;
  const std::int64_t deadline = ms < 0 ? kNoDeadline : elapsedMs() + ms;
  waits_.push_back(done);
  // Even a wait whose time is up lets the events already pending run once.
  while (!ended(done)) {
    runEvents(deadline);
    if (deadline != kNoDeadline && elapsedMs() >= deadline) break;
  }
  waits_.pop_back();
}

bool Host::ended(WaitDone done) const {
  return quitting() || (done != nullptr && watched_ != nullptr && done(*watched_));
}

bool Host::innermostWaitEnded() const { return !waits_.empty() && ended(waits_.back()); }
