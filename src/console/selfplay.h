#pragma once
#include <array>
#include <cstdint>
#include <functional>
#include <iosfwd>

#include "advice/seat_play.h"
#include "core/play_stats.h"

// Told after every hand how many hands have been played; answering false ends the run there.
using AfterHand = std::function<bool(long played)>;

// Plays hands headless with all four seats automated and no pauses, and prints a summary with
// hands per second and a checksum of the outcomes that one seed gives on every machine; a run
// that afterHand ends early prints the summary of the hands it played.
int RunSelfPlay(long hands, std::uint64_t seed, std::ostream& out, const SeatPlays& seats = {},
                const AfterHand& afterHand = {});

struct SelfPlayResult {
  long hands = 0;
  PlayStats stats;
  std::array<long long, 4> totals{};  // points moved per seat over all hands
  std::array<double, 4> squares{};    // sum over the hands of each seat's points squared
  std::array<long, 4> wins{};
  std::uint64_t checksum = 0;
};

// Plays the hands through the same routines the window uses, with seat 0 automated.
SelfPlayResult PlaySelfPlay(long hands, std::uint64_t seed, const SeatPlays& seats = {},
                            const AfterHand& afterHand = {});
