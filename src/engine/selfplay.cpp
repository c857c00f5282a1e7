/*
 * Plays whole hands through the game's own button handlers, on a host whose clock jumps instead of
 * waiting. PlaySelfPlay shuffles once, deals hand after hand, and gathers each seat's points,
 * squares and wins with a running checksum. RunSelfPlay times that call and prints the result,
 * leaving the spread of the scores to PrintSeatLines.
 */
#include "engine/selfplay.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <ostream>

#include "core/game.h"
#include "core/startup.h"
#include "engine/hand_start.h"
#include "scoring/settlement.h"

namespace {
// Nothing to show, hear or wait for: the hands run as fast as the rules go. No event ever comes,
// so a wait passes its time at once, and one without a deadline would never end: it ends the play.
class HeadlessHost final : public Host {
 public:
  std::int64_t elapsedMs() const override { return now_; }
  void playSound(std::string_view) override {}
  void socketClose() override {}
  void socketConnect(const std::string&, int) override {}
  void socketSend(std::string_view) override {}
  void openUrl(const std::string&) override {}
  void minimizeWindow() override {}
  bool isMinimized() const override { return false; }
  void startWindowMove() override {}

 private:
  void runEvents(std::int64_t deadline) override {
    if (deadline == kNoDeadline) return requestQuit();
    now_ = deadline;
  }

  std::int64_t now_ = 0;
};

constexpr std::uint64_t kFnvOffset = 14695981039346656037ULL;
constexpr std::uint64_t kFnvPrime = 1099511628211ULL;

// One FNV-1a round for each of the eight bytes, lowest first. Shifting the bytes out keeps the
// hash independent of the machine's byte order: 258 feeds 2, then 1, then six zeros.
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
    // Sample variance from the running sums. Two hands of 50 and -50 give squares 5000 and mean 0,
    // so the variance is 5000 and the margin 2.5758 * sqrt(2500), about 128.79. A single hand has
    // no spread to measure and would divide by zero.
    const double variance = n > 1 ? (r.squares[s] - n * mean * mean) / (n - 1) : 0;
    char line[160];
    // Rounding can leave a variance just below zero, hence the max before the square root.
    std::snprintf(line, sizeof line, "seat %zu: wins %ld, win rate %.4f, mean score %.2f per hand (99%% margin %.2f, %s)\n",
                  s, r.wins[s], static_cast<double>(r.wins[s]) / n, mean, kZ99 * std::sqrt(std::max(variance, 0.0) / n),
                  PlayName(seats[s]));
    out << line;
  }
}
}  // namespace

SelfPlayResult PlaySelfPlay(long hands, std::uint64_t seed, const SeatPlays& seats, const AfterHand& afterHand) {
  Pcg32Random random(seed);
  HeadlessHost host;
  Game g(random, host);
  g.autoPlay = true;
  g.seatPlay = seats;
  g.QuadPatterns = MakeQuadPatterns();
  g.TileImagePath = MakeTileImagePaths();
  // Draws from the generator the game also holds, so adding or moving a draw here shifts the later
  // ones and changes the checksum of a seed.
  g.CurrentSeat = SeatFromDraw(random.Next());
  g.LastDiscard = "00";

  SelfPlayResult result;
  result.checksum = kFnvOffset;
  OnShuffleButtonClicked(g);
  for (long hand = 0; hand < hands; ++hand) {
    // The first hand follows the shuffle directly; only later ones need the step to the next hand.
    if (hand > 0) OnNextHandButtonClicked(g);
    OnDealButtonClicked(g);
    // Read straight after the deal, so the deal handler must have played the hand to its end by
    // then.
    const std::array<int, 4> values = HandResultValues(g);
    for (std::size_t s = 0; s < 4; ++s) {
      // A value of 3 adds 150 to the total and 22500, the square of 150, to the squares.
      result.totals[s] += 50LL * values[s];
      result.squares[s] += 2500.0 * values[s] * values[s];
      result.wins[s] += values[s] > 0 ? 1 : 0;
      result.checksum = Mix(result.checksum, values[s]);
    }
    // The tiles left in the wall go in too, since hands of different length can settle alike.
    result.checksum = Mix(result.checksum, g.WallLeft);
    // Set before the callback, so a run it stops still divides by the hands really played.
    result.hands = hand + 1;
    if (afterHand && !afterHand(result.hands)) break;
  }
  result.stats = g.stats;
  return result;
}

int RunSelfPlay(long hands, std::uint64_t seed, std::ostream& out, const SeatPlays& seats, const AfterHand& afterHand) {
  const auto start = std::chrono::steady_clock::now();
  const SelfPlayResult r = PlaySelfPlay(hands, seed, seats, afterHand);
  const std::chrono::duration<double> elapsed = std::chrono::steady_clock::now() - start;
  const PlayStats& s = r.stats;
  char checksum[20];
  // Sixteen hex digits and the terminator need 17 of the 20 characters.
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
