/*
 * Gives two slow reference verdicts on a sorted hand, to be compared with the fast win test.
 * LiteralIsWinningHand takes out each pair in turn and strips shapes, triplets and runs off the
 * front in a fixed order, so it can reject a hand that does split. ExactSplit counts the tiles by
 * kind and searches with backtracking, so it finds a split whenever one exists. Both return 1 or
 * 0.
 */
#include "rules/win_oracles.h"

#include <array>
#include <vector>

namespace {
// Tile i counts from 1; beyond the end it is absent: equal only to another absent tile, value 0.
std::string Tile(const std::string& s, int i) {
  const std::size_t pos = static_cast<std::size_t>(2 * i - 2);
  return pos < s.size() ? s.substr(pos, 2) : std::string();
}
// A character that is not a digit counts as 0 in its place, so "x1" has the value 1 and odd codes
// still get a defined answer.
int Value(const std::string& tile) {
  if (tile.empty()) return 0;
  auto digit = [](char c) { return c >= '0' && c <= '9' ? c - '0' : 0; };
  return digit(tile[0]) * 10 + digit(tile[1]);
}
bool Eq(const std::string& r, int a, int b) { return Tile(r, a) == Tile(r, b); }
bool Up(const std::string& r, int a, int b) { return Value(Tile(r, b)) - Value(Tile(r, a)) == 1; }
int Count(const std::string& r) { return static_cast<int>(r.size() / 2); }
// With too few tiles the result is empty; substr alone would throw for a start past the end.
std::string Drop(const std::string& r, int tiles) {
  const std::size_t n = static_cast<std::size_t>(2 * tiles);
  return r.size() > n ? r.substr(n) : std::string();
}

// The five shapes are two groups in six tiles: A is 11 11 12 12 13 13, B is 11 12 12 13 13 14, C
// is 11 12 12 12 12 13, D is 11 11 11 11 12 13 and E is 11 12 13 13 13 13. Only the first six
// tiles are looked at.
bool A(const std::string& r) { return Eq(r, 1, 2) && Eq(r, 3, 4) && Eq(r, 5, 6) && Up(r, 2, 3) && Up(r, 4, 5); }
bool B(const std::string& r) { return Up(r, 1, 2) && Eq(r, 3, 2) && Up(r, 3, 4) && Eq(r, 5, 4) && Up(r, 5, 6); }
bool C(const std::string& r) { return Up(r, 1, 2) && Eq(r, 3, 2) && Eq(r, 4, 3) && Eq(r, 5, 4) && Up(r, 5, 6); }
bool D(const std::string& r) { return Eq(r, 2, 1) && Eq(r, 3, 2) && Eq(r, 4, 3) && Up(r, 4, 5) && Up(r, 5, 6); }
bool E(const std::string& r) { return Up(r, 1, 2) && Up(r, 2, 3) && Eq(r, 4, 3) && Eq(r, 5, 4) && Eq(r, 6, 5); }
// Absent tiles equal each other, so an empty string would pass as a triplet. The loop below
// returns on an empty remainder before it asks.
bool Triplet(const std::string& r) { return Eq(r, 1, 2) && Eq(r, 2, 3); }
bool Run(const std::string& r) { return Up(r, 1, 2) && Up(r, 2, 3); }
}  // namespace

int LiteralIsWinningHand(const std::string& sortedHand) {
  // 1.
  const std::size_t len = sortedHand.size();
  // Two characters per tile: these are 2, 5, 8, 11 and 14 tiles, a pair plus none to four groups.
  if (len != 4 && len != 10 && len != 16 && len != 22 && len != 28) return 0;
  // 2.
  if (len == 4) return sortedHand.substr(0, 2) == sortedHand.substr(2, 2) ? 1 : 0;
  // 3.
  std::vector<std::string> candidates;
  const int n = Count(sortedHand);
  // After a pair the scan jumps over both tiles, so three equal tiles offer one candidate and four
  // offer two identical ones.
  for (int i = 1; i <= n - 1;) {
    if (Tile(sortedHand, i) == Tile(sortedHand, i + 1)) {
      candidates.push_back(sortedHand.substr(0, static_cast<std::size_t>(2 * i - 2)) +
                           sortedHand.substr(static_cast<std::size_t>(2 * i + 2)));
      i += 2;
    } else {
      i += 1;
    }
  }
  if (candidates.empty()) return 0;
  // 4.
  for (std::string R : candidates) {
    // A pass that neither returns nor breaks removes at least three of at most twelve tiles, so
    // the limit of ten is never what ends the loop.
    for (int pass = 0; pass < 10; ++pass) {
      // 4.1
      if (Count(R) > 6) {
        // Each shape is tried on what the earlier ones left. A stands at both ends of the list so
        // that two A shapes in a row can both be taken.
        for (auto shape : {A, B, C, D, E, A}) {
          if (shape(R)) R = Drop(R, 6);
        }
        // The one mend: a remainder the shapes take whole is complete.
        if (R.empty()) return 1;
      }
      // 4.2
      if (Count(R) == 6 && (A(R) || B(R) || C(R) || D(R) || E(R))) return 1;
      // 4.3
      if (!Triplet(R) && !Run(R)) break;
      // 4.4
      if (Count(R) == 3) return 1;
      // 4.5
      if (Triplet(R)) R = Drop(R, 3);
      // 4.6
      if (!Triplet(R) && !Run(R)) break;
      // 4.7
      if (Count(R) == 3) return 1;
      // 4.8
      if (Run(R)) R = Drop(R, 3);
    }
  }
  // 5.
  return 0;
}

namespace {
// Kinds 0..26 in code order; runs never cross a suit (index % 9 stays below 7 at the start).
bool Groups(std::array<int, 27>& counts, int remaining) {
  // The remaining number must equal the sum of the counts; otherwise the search for the lowest
  // kind below could run off the array.
  if (remaining == 0) return true;
  int k = 0;
  while (counts[static_cast<std::size_t>(k)] == 0) ++k;
  auto& c = counts;
  const auto at = [&](int i) -> int& { return c[static_cast<std::size_t>(i)]; };
  // The lowest kind left has to start a triplet or a run, as nothing below it can take it in. The
  // counts are put back before returning because the caller goes on using them.
  if (at(k) >= 3) {
    at(k) -= 3;
    const bool ok = Groups(counts, remaining - 3);
    at(k) += 3;
    if (ok) return true;
  }
  if (k % 9 < 7 && at(k + 1) > 0 && at(k + 2) > 0) {
    --at(k), --at(k + 1), --at(k + 2);
    const bool ok = Groups(counts, remaining - 3);
    ++at(k), ++at(k + 1), ++at(k + 2);
    if (ok) return true;
  }
  return false;
}

// Integer division maps suits 1, 3 and 5 to 0, 1 and 2, so "11" is 0, "31" is 9 and "59" is 26.
// Other codes give -1. The code must have two characters.
int KindIndex(const std::string& code) {
  const int suit = code[0] - '0';
  const int rank = code[1] - '0';
  if ((suit != 1 && suit != 3 && suit != 5) || rank < 1 || rank > 9) return -1;
  return (suit / 2) * 9 + rank - 1;
}
}  // namespace

int ExactSplit(const std::string& sortedHand) {
  if (sortedHand.size() % 2 != 0 || Count(sortedHand) % 3 != 2) return 0;
  std::array<int, 27> counts{};
  for (int i = 1; i <= Count(sortedHand); ++i) {
    const int k = KindIndex(Tile(sortedHand, i));
    if (k < 0) return 0;
    ++counts[static_cast<std::size_t>(k)];
  }
  for (std::size_t pair = 0; pair < counts.size(); ++pair) {
    // Each kind held at least twice is tried as the pair, and its two tiles are returned before
    // the next kind is tried.
    if (counts[pair] < 2) continue;
    counts[pair] -= 2;
    const bool ok = Groups(counts, Count(sortedHand) - 2);
    counts[pair] += 2;
    if (ok) return 1;
  }
  return 0;
}
