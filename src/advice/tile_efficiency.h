#pragma once
#include "core/tile_counts.h"
#include "rules/win_test.h"

// What a hand at waiting size (1, 4, 7, 10 or 13 tiles) can hope for: how many tiles it is short
// of a win (hand_distance.h) and how many copies it cannot see would bring it a tile closer.
// One tile short, only the tiles the winning-hand test accepts count; a hand one short that no
// tile completes under that test is counted two short.
struct Outlook {
  int tilesShort = 0;
  int useful = 0;
};
Outlook OutlookOf(const TileCounts& hand, const TileCounts& unseen);

// Closer first, then more useful copies.
bool Better(const Outlook& a, const Outlook& b);

// False when no held tile of the kind's suit lies within two ranks of it: it then joins no
// pair, triplet or run of the hand.
bool MayJoin(const TileCounts& hand, int kind);

// Calls complete(kind), in code order, for each kind that turns a hand one tile short into one the
// winning-hand test accepts. Never for a fifth copy: that test would take one, the set has four.
template <typename Complete>
void ForEachCompletingKind(TileCounts hand, Complete complete) {
  for (int k = 0; k < static_cast<int>(hand.size()); ++k) {
    const auto i = static_cast<std::size_t>(k);
    if (hand[i] >= 4 || !MayJoin(hand, k)) continue;
    ++hand[i];
    if (IsWinningHand(HandOf(hand)) > 0) complete(k);
    --hand[i];
  }
}
