#pragma once
#include <cstdint>

// Work counters of the engine, reported by self-play and the benchmark so that a change of rules
// shows as a change of counters.
struct PlayStats {
  std::uint64_t draws = 0;
  std::uint64_t winTests = 0;
  std::uint64_t pongs = 0;
  std::uint64_t kongs = 0;
  std::uint64_t selfDraws = 0;
  std::uint64_t discardWins = 0;
  std::uint64_t drawnHands = 0;
  std::uint64_t settlements = 0;
};
