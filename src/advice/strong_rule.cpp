/*
 * Decides discards, claims and kongs by comparing outlooks of the hand before and after the move.
 * Each decision takes the tiles concerned out of a copy of the counts and has OutlookOf measure
 * what is left; where that leaves a hand due to discard, BestDiscard first tries each held kind.
 * The win claim alone weighs chances and payments instead of distance.
 */
#include "advice/strong_rule.h"

#include <algorithm>
#include <cmath>

#include "advice/tile_efficiency.h"
#include "scoring/settlement.h"

namespace {
constexpr int kKinds = 27;

// The hand must hold at least that many copies, or the byte wraps; the callers check this with
// Held or a count above zero.
TileCounts Without(TileCounts hand, int kind, int copies) {
  hand[static_cast<std::size_t>(kind)] = static_cast<std::uint8_t>(hand[static_cast<std::size_t>(kind)] - copies);
  return hand;
}

struct Choice {
  int kind = -1;
  Outlook outlook;
};

// Whether discard a goes before discard b; equal ones keep code order.
bool Ahead(const Choice& a, const Choice& b, const TileCounts& unseen) {
  if (Better(a.outlook, b.outlook)) return true;
  return !Better(b.outlook, a.outlook) && unseen[static_cast<std::size_t>(a.kind)] < unseen[static_cast<std::size_t>(b.kind)];
}

std::vector<Choice> Discards(const TileCounts& hand, const TileCounts& unseen) {
  std::vector<Choice> choices;
  for (int k = 0; k < kKinds; ++k) {
    if (hand[static_cast<std::size_t>(k)] > 0) choices.push_back({k, OutlookOf(Without(hand, k, 1), unseen)});
  }
  return choices;
}

Choice BestDiscard(const TileCounts& hand, const TileCounts& unseen) {
  Choice best;
  for (const Choice& c : Discards(hand, unseen)) {
    if (best.kind < 0 || Ahead(c, best, unseen)) best = c;
  }
  return best;
}

int Held(const TileCounts& hand, int kind) {
  return kind >= 0 && kind < kKinds ? hand[static_cast<std::size_t>(kind)] : 0;
}
}  // namespace

int StrongDiscard(const TileCounts& hand, const TileCounts& unseen) { return BestDiscard(hand, unseen).kind; }

std::vector<int> RankedDiscards(const TileCounts& hand, const TileCounts& unseen) {
  std::vector<Choice> choices = Discards(hand, unseen);
  // A stable sort keeps equal choices in code order, so the first kind is the one StrongDiscard
  // would give.
  std::stable_sort(choices.begin(), choices.end(), [&](const Choice& a, const Choice& b) { return Ahead(a, b, unseen); });
  std::vector<int> kinds;
  for (const Choice& c : choices) kinds.push_back(c.kind);
  return kinds;
}

bool StrongTakesPong(const TileCounts& hand, int kind, const TileCounts& unseen) {
  if (Held(hand, kind) < 2) return false;
  // Two copies leave with the pong and no tile is drawn, so the hand must discard before it can be
  // compared: 13 tiles become 11, then 10.
  const Choice after = BestDiscard(Without(hand, kind, 2), unseen);
  return after.kind >= 0 && after.outlook.tilesShort < OutlookOf(hand, unseen).tilesShort;
}

bool StrongTakesKong(const TileCounts& hand, int kind, const TileCounts& unseen) {
  if (Held(hand, kind) < 3) return false;
  return OutlookOf(Without(hand, kind, 3), unseen).tilesShort <= OutlookOf(hand, unseen).tilesShort;
}

bool StrongTakesDiscardWin(const TileCounts& hand, const TileCounts& unseen, int wallLeft, int kongs) {
  int hidden = 0;
  for (std::uint8_t n : unseen) hidden += n;
  const int winners = OutlookOf(hand, unseen).useful;
  if (hidden == 0 || winners == 0) return true;
  const double missEach = 1.0 - static_cast<double>(winners) / hidden;
  // The seat gets about a quarter of the wall. With 4 winning copies among 40 hidden and 20 tiles
  // left, that is 5 draws and a chance of 1 - 0.9^5, about 0.41.
  const double selfDraw = 1.0 - std::pow(missEach, wallLeft / 4);
  // What each win pays its winner, read from the settlement rule itself.
  const int selfDrawGain = SelfDrawSettlement(0, kongs)[0];
  const int discardGain = DiscardWinSettlement(0, 1, kongs)[0];
  return selfDraw * selfDrawGain <= discardGain;
}

bool StrongTakesOwnKong(const TileCounts& hand, int kind, const TileCounts& unseen) {
  const int copies = Held(hand, kind) == 4 ? 4 : 1;
  if (Held(hand, kind) == 0) return false;
  return OutlookOf(Without(hand, kind, copies), unseen).tilesShort <= BestDiscard(hand, unseen).outlook.tilesShort;
}
