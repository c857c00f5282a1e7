/*
 * Turns a win into gains and losses for four seats, then reads the kind of win and the next
 * starting seat back from their signs and sizes.
 */
#include "scoring/settlement.h"

#include <algorithm>

Settlement SelfDrawSettlement(int winner, int winnerKongs) {
  Settlement values{};
  // With one kong, three seats pay 3 each and the winner gets 9.
  values.fill(-(2 + winnerKongs));
  values[static_cast<std::size_t>(winner)] = 6 + 3 * winnerKongs;
  return values;
}

Settlement DiscardWinSettlement(int winner, int discarder, int winnerKongs) {
  Settlement values{};
  values[static_cast<std::size_t>(winner)] = 1 + winnerKongs;
  values[static_cast<std::size_t>(discarder)] = -(1 + winnerKongs);
  return values;
}

bool IsSelfDrawn(const Settlement& s) {
  return std::any_of(s.begin(), s.end(), [](int x) { return x >= kSelfDrawMinimum; });
}

bool HasWinner(const Settlement& s) {
  return std::any_of(s.begin(), s.end(), [](int x) { return x > 0; });
}

int NextStartingSeat(const Settlement& last, int randomSeat) {
  int seat = randomSeat;
  for (int s = 0; s < 4; ++s) {
    if (last[static_cast<std::size_t>(s)] < 0) seat = (s + 3) % 4;
  }
  // Runs second to override the loop above, which also matches a self-draw's three payers.
  for (int s = 0; s < 4; ++s) {
    if (last[static_cast<std::size_t>(s)] >= kSelfDrawMinimum) seat = (s + 1) % 4;
  }
  return seat;
}
