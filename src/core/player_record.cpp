/*
 * Folds settled hands and side-game results into a PlayerRecord the caller owns. RecordHand
 * classes a hand by the seats' values, then updates the streak and the entry for its day, dropping
 * old days before it looks that entry up. The puzzle functions share one lookup from tile set to
 * field, where 0 stands for no win yet.
 */
#include "core/player_record.h"

#include <algorithm>

namespace {
constexpr int kPointsPerUnit = 50;
constexpr int kSelfDrawMinimum = 6;

bool AnySelfDraw(const std::array<int, 4>& v) {
  return std::any_of(v.begin(), v.end(), [](int x) { return x >= kSelfDrawMinimum; });
}

// A clock set back finds its day again rather than adding a second entry for it.
DayTotals& DayOf(PlayerRecord& r, int today) {
  // The search needs the days ascending, and inserting at its result keeps them so.
  auto it = std::lower_bound(r.days.begin(), r.days.end(), today,
                             [](const DayTotals& d, int day) { return d.day < day; });
  if (it == r.days.end() || it->day != today) it = r.days.insert(it, {today, 0, 0, 0});
  return *it;
}
}  // namespace

void RecordHand(PlayerRecord& r, const std::array<int, 4>& values, int today) {
  const int own = values[0];
  const long points = static_cast<long>(kPointsPerUnit) * own;
  // The first hand sets the best even when it lost, as the initial 0 would otherwise hide it.
  r.bestHand = r.hands == 0 ? points : std::max(r.bestHand, points);
  ++r.hands;
  // Seat 0 is the player. A loss to another's self-draw, such as {-2, 6, -2, -2}, or a hand
  // settled between other seats raises none of these four counters.
  if (own >= kSelfDrawMinimum) {
    ++r.selfDrawWins;
  } else if (own > 0) {
    ++r.discardWins;
  } else if (own < 0 && !AnySelfDraw(values)) {
    ++r.dealtIn;
  } else if (std::all_of(values.begin(), values.end(), [](int x) { return x == 0; })) {
    ++r.drawnHands;
  }
  r.streak = own > 0 ? r.streak + 1 : 0;
  r.longestStreak = std::max(r.longestStreak, r.streak);
  KeepRecentDays(r, today);
  DayTotals& day = DayOf(r, today);
  ++day.hands;
  day.wins += own > 0 ? 1 : 0;
  day.points += points;
}

double WinRate(const PlayerRecord& r) {
  if (r.hands <= 0) return 0;
  return 100.0 * static_cast<double>(r.selfDrawWins + r.discardWins) / static_cast<double>(r.hands);
}

void KeepRecentDays(PlayerRecord& r, int today) {
  // With today 100, day 70 goes and day 71 stays: 30 days counting today.
  std::erase_if(r.days, [today](const DayTotals& d) { return d.day <= today - kRecordDays; });
}

namespace {
long PlayerRecord::*PuzzleBestOf(int tileSet) {
  long PlayerRecord::*const kSets[] = {&PlayerRecord::bestPuzzleBamboo, &PlayerRecord::bestPuzzleDots,
                                      &PlayerRecord::bestPuzzleCharacters};
  return kSets[std::clamp(tileSet, 0, 2)];
}
}  // namespace

long& BestPuzzleSeconds(PlayerRecord& r, int tileSet) { return r.*PuzzleBestOf(tileSet); }
long BestPuzzleSeconds(const PlayerRecord& r, int tileSet) { return r.*PuzzleBestOf(tileSet); }

bool KeepBestLink(PlayerRecord& r, long secondsLeft) {
  if (secondsLeft <= r.bestLinkSecondsLeft) return false;
  r.bestLinkSecondsLeft = secondsLeft;
  return true;
}

bool KeepBestPuzzle(PlayerRecord& r, int tileSet, long seconds) {
  long& best = BestPuzzleSeconds(r, tileSet);
  // A board won in the first second still counts: 0 would read as no win at all.
  const long kept = std::max(seconds, 1L);
  // An equal time is no new best.
  if (best != 0 && kept >= best) return false;
  best = kept;
  return true;
}
