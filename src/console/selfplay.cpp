/*
 * Plays hands one after another on a single table and reduces them to totals, win counts and a
 * checksum, which the runner then times and prints. Opening seat and wall come from one seeded
 * generator, so the order of its draws is part of the result. Each hand is dealt, started and
 * played to its end before its settlement is read and added to the running sums.
 */
#include "console/selfplay.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <ostream>

#include "advice/strong_play.h"
#include "core/random.h"
#include "core/table.h"
#include "core/wall.h"
#include "engine/deal.h"
#include "engine/hand_driver.h"
#include "engine/table_play.h"

namespace {
constexpr std::uint64_t kFnvOffset = 14695981039346656037ULL;
constexpr std::uint64_t kFnvPrime = 1099511628211ULL;

// One FNV-1a step per byte, xor before multiply. Bytes are taken by shifting, lowest first, not
// from memory, so the host's byte order has no effect; a value of -1 feeds in eight 0xFF bytes.
std::uint64_t Mix(std::uint64_t hash, long long value) {
  for (int byte = 0; byte < 8; ++byte) {
    hash ^= static_cast<std::uint64_t>(value >> (8 * byte)) & 0xFFU;
    hash *= kFnvPrime;
  }
  return hash;
}

// Wins, win rate and mean points per hand of each seat, with the half-width of the mean's 99 %
// confidence interval.
const char* PlayName(SeatPlay play) {
  switch (play) {
    case SeatPlay::Classic: return "classic";
    case SeatPlay::Strong: return "strong";
    case SeatPlay::Hint: return "hint";
  }
  return "";
}

void PrintSeatLines(const SelfPlayResult& r, const SeatPlays& seats, std::ostream& out) {
  constexpr double kZ99 = 2.5758;
  const double n = static_cast<double>(r.hands);
  for (std::size_t s = 0; s < 4; ++s) {
    const double mean = static_cast<double>(r.totals[s]) / n;
    // Sample variance from the running sums, so no per-hand scores need keeping. Scores of 100 and
    // -100 give squares 20000, mean 0, variance 20000 and a margin of 2.5758 * sqrt(20000 / 2) =
    // 257.58. A single hand shows no spread and gets 0.
    const double variance = n > 1 ? (r.squares[s] - n * mean * mean) / (n - 1) : 0;
    char line[160];
    // Rounding can leave the variance just below zero; the clamp keeps that out of the square
    // root.
    std::snprintf(line, sizeof line, "seat %zu: wins %ld, win rate %.4f, mean score %.2f per hand (99%% margin %.2f, %s)\n",
                  s, r.wins[s], static_cast<double>(r.wins[s]) / n, mean, kZ99 * std::sqrt(std::max(variance, 0.0) / n),
                  PlayName(seats[s]));
    out << line;
  }
}
}  // namespace

SelfPlayResult PlaySelfPlay(long hands, std::uint64_t seed, const SeatPlays& seats, const AfterHand& afterHand) {
  Pcg32Random random(seed);
  AdvisedChoices choices(random, seats);
  SilentEvents events;
  Table table;
  TablePlay play{table, events, choices};
  table.CurrentSeat = SeatFromDraw(random.Next());

  SelfPlayResult result;
  result.checksum = kFnvOffset;
  ShuffleWall(table, random);
  for (long hand = 0; hand < hands; ++hand) {
    // The first hand uses the seat and wall set up above.
    if (hand > 0) PrepareNextHand(table, random);
    DealHand(table, random);
    StartHand(play);
    PlayToEnd(play);
    const Settlement& values = table.LastSettlement;
    for (std::size_t s = 0; s < 4; ++s) {
      result.totals[s] += kPointsPerUnit * values[s];
      result.squares[s] += 2500.0 * values[s] * values[s];
      result.wins[s] += values[s] > 0 ? 1 : 0;
      result.checksum = Mix(result.checksum, values[s]);
    }
    result.checksum = Mix(result.checksum, table.WallLeft);
    // Counted before the callback, so a run ended there still includes this hand. An empty
    // callback never ends the run.
    result.hands = hand + 1;
    if (afterHand && !afterHand(result.hands)) break;
  }
  result.stats = table.Stats;
  return result;
}

int RunSelfPlay(long hands, std::uint64_t seed, std::ostream& out, const SeatPlays& seats, const AfterHand& afterHand) {
  const auto start = std::chrono::steady_clock::now();
  const SelfPlayResult r = PlaySelfPlay(hands, seed, seats, afterHand);
  const std::chrono::duration<double> elapsed = std::chrono::steady_clock::now() - start;
  const PlayStats& s = r.stats;
  char checksum[20];
  std::snprintf(checksum, sizeof checksum, "%016llx", static_cast<unsigned long long>(r.checksum));
  out << "hands: " << r.hands << "\nseed: " << seed << "\nself-draws: " << s.selfDraws
      << "\ndiscard wins: " << s.discardWins << "\ndrawn hands: " << s.drawnHands
      << "\nsettlement totals: " << r.totals[0] << " " << r.totals[1] << " " << r.totals[2] << " " << r.totals[3]
      << "\ndraws: " << s.draws << "\nwin tests: " << s.winTests << "\npongs: " << s.pongs << "\nkongs: " << s.kongs
      << "\nhands per second: " << static_cast<long long>(elapsed.count() > 0 ? r.hands / elapsed.count() : 0)
      << "\nchecksum: " << checksum << "\n";
  PrintSeatLines(r, seats, out);
  return 0;
}
