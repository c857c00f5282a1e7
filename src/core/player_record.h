#pragma once
#include <array>
#include <vector>

// One calendar day of play: the day counts from 1970-01-01.
struct DayTotals {
  int day = 0;
  long hands = 0;
  long wins = 0;
  long points = 0;

  bool operator==(const DayTotals&) const = default;
};

// The player's own record over all hands played at the window (self-play is not the player's).
struct PlayerRecord {
  long hands = 0;
  long selfDrawWins = 0;
  long discardWins = 0;
  long dealtIn = 0;  // the player's discard paid another seat's win
  long drawnHands = 0;
  long bestHand = 0;  // points of the best single hand; meaningful once hands > 0
  long streak = 0;    // wins in a row up to the last hand
  long longestStreak = 0;
  // The side games' bests, 0 until the first win: link-match's seconds left on a cleared board,
  // and the puzzle's quickest board per tile set.
  long bestLinkSecondsLeft = 0;
  long bestPuzzleBamboo = 0, bestPuzzleDots = 0, bestPuzzleCharacters = 0;
  std::vector<DayTotals> days;  // oldest first, only days with hands, the last kRecordDays at most

  bool operator==(const PlayerRecord&) const = default;
};

inline constexpr int kRecordDays = 30;

// Adds one settled hand, given the settlement's values per seat (units of 50 points).
void RecordHand(PlayerRecord& r, const std::array<int, 4>& values, int today);
// The quickest puzzle of a tile set (0 bamboo, 1 dots, 2 characters), 0 when none was won yet.
long& BestPuzzleSeconds(PlayerRecord& r, int tileSet);
long BestPuzzleSeconds(const PlayerRecord& r, int tileSet);
// Keep a result when it beats the best so far; true when it did.
bool KeepBestLink(PlayerRecord& r, long secondsLeft);
bool KeepBestPuzzle(PlayerRecord& r, int tileSet, long seconds);
// Wins per hundred hands, 0 before the first hand.
double WinRate(const PlayerRecord& r);
// Drops the days older than the last kRecordDays up to today.
void KeepRecentDays(PlayerRecord& r, int today);
