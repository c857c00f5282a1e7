#pragma once
#include <chrono>
#include <cstdint>
#include <functional>
#include <iosfwd>

#include "advice/seat_play.h"

using SteadyNow = std::function<std::chrono::steady_clock::time_point()>;

// --selfplay at a terminal: the summary on out, and on progress a line every few seconds once
// the run has lasted a few. Ctrl+C ends the run after the hand in play, with the summary and
// checksum of the hands played so far. Answers the exit status: 0, or 130 after Ctrl+C.
int RunSelfPlayAtConsole(long hands, std::uint64_t seed, const SeatPlays& seats, std::ostream& out,
                         std::ostream& progress, const SteadyNow& now = std::chrono::steady_clock::now);
