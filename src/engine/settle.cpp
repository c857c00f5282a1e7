/*
 * Closes a hand: the three short functions work out what each seat gains or pays for their kind of
 * ending, and SettleHand books it on the table.
 */
#include "engine/settle.h"

#include <cassert>
#include <numeric>

#include "engine/table_play.h"
#include "scoring/settlement.h"

namespace {
void Count(PlayStats& stats, const Settlement& v) {
  ++stats.settlements;
  // Tested before HasWinner, because a self-drawn hand has a winner too and would count as a
  // discard win.
  if (IsSelfDrawn(v)) {
    ++stats.selfDraws;
  } else if (HasWinner(v)) {
    ++stats.discardWins;
  } else {
    ++stats.drawnHands;
  }
}
}  // namespace

void SettleHand(TablePlay& p, const Settlement& values) {
  Table& t = p.table;
  // A second settlement would move the points twice.
  if (IsSettled(t)) return;
  // What one seat wins the others pay: the totals are moved, never made.
  assert(std::accumulate(values.begin(), values.end(), 0) == 0);
  t.Phase = HandPhase::Settling;
  t.LastSettlement = values;
  for (std::size_t s = 0; s < 4; ++s) {
    t.Totals[s] += kPointsPerUnit * values[s];
    t.RunPoints[s] += kPointsPerUnit * values[s];
  }
  t.Offered = {};
  t.SeatToAct = -1;
  t.DiscardCount = 0;
  Count(t.Stats, values);
  // Told last, so listeners see the moved totals and the cleared offers.
  p.events.settled(t);
}

void SettleSelfDraw(TablePlay& p, int winner) {
  SettleHand(p, SelfDrawSettlement(winner, KongCount(p.table, winner)));
}

void SettleDiscardWin(TablePlay& p, int winner, int discarder) {
  SettleHand(p, DiscardWinSettlement(winner, discarder, KongCount(p.table, winner)));
}

// Empty values are four zeros: no points move, but the hand still ends and is counted.
void SettleDrawnHand(TablePlay& p) { SettleHand(p, {}); }
