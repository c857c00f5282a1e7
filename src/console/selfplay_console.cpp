/*
 * Wraps a self-play run with a Ctrl+C catcher and a progress line. Both hang on the callback made
 * after each hand: it polls the flag the handler sets, then the clock, so a long hand delays the
 * stop and the report alike.
 */
#include "console/selfplay_console.h"

#include <signal.h>

#include <csignal>
#include <ostream>

#include "console/selfplay.h"

namespace {

constexpr auto kFirstReport = std::chrono::seconds(3);
constexpr auto kReportEvery = std::chrono::seconds(5);
constexpr int kInterruptedStatus = 128 + SIGINT;

volatile std::sig_atomic_t gInterrupted = 0;

extern "C" void NoteInterrupt(int) { gInterrupted = 1; }

// Catches Ctrl+C for the life of the run; the handler only sets a flag, the run reads it
// between hands. The previous handler comes back afterwards.
class InterruptCatcher {
 public:
  InterruptCatcher() {
    // Cleared before the handler goes in, so a Ctrl+C from an earlier run cannot end this one.
    gInterrupted = 0;
    struct sigaction action {};
    action.sa_handler = NoteInterrupt;
    // Lets a write to the terminal resume after the signal instead of failing with EINTR.
    action.sa_flags = SA_RESTART;
    ::sigemptyset(&action.sa_mask);
    ::sigaction(SIGINT, &action, &previous_);
  }
  ~InterruptCatcher() { ::sigaction(SIGINT, &previous_, nullptr); }
  InterruptCatcher(const InterruptCatcher&) = delete;
  InterruptCatcher& operator=(const InterruptCatcher&) = delete;
  bool caught() const { return gInterrupted != 0; }

 private:
  struct sigaction previous_ {};
};

}  // namespace

int RunSelfPlayAtConsole(long hands, std::uint64_t seed, const SeatPlays& seats, std::ostream& out,
                         std::ostream& progress, const SteadyNow& now) {
  const InterruptCatcher interrupt;
  const auto start = now();
  auto nextReport = start + kFirstReport;
  const AfterHand afterHand = [&](long played) {
    if (interrupt.caught()) return false;
    const auto at = now();
    if (at < nextReport) return true;
    const auto seconds = std::chrono::duration_cast<std::chrono::seconds>(at - start).count();
    progress << "self-play: " << played << " of " << hands << " hands after " << seconds << " s" << std::endl;
    // Counted from the report just made, not from a fixed schedule: one printed at 3.4 s puts the
    // next at 8.4 s or later.
    nextReport = at + kReportEvery;
    return true;
  };
  RunSelfPlay(hands, seed, out, seats, afterHand);
  if (!interrupt.caught()) return 0;
  progress << "self-play: stopped by Ctrl+C; the summary covers the hands played" << std::endl;
  return kInterruptedStatus;
}
