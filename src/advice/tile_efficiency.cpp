/*
 * Measures how far a hand is from a win and how many unseen copies would bring it closer.
 * OutlookOf gets the distance from the per-suit shortfalls and then tries one more tile of each
 * kind. At a distance of one it hands over to OneShort, which asks the winning-hand test instead.
 */
#include "advice/tile_efficiency.h"

#include <algorithm>

#include "advice/hand_distance.h"
#include "rules/win_test.h"

namespace {
int TileTotal(const TileCounts& hand) {
  int tiles = 0;
  for (std::uint8_t n : hand) tiles += n;
  return tiles;
}

Outlook OneShort(const TileCounts& hand, const TileCounts& unseen) {
  Outlook outlook{1, 0};
  bool completes = false;
  ForEachCompletingKind(hand, [&](int kind) {
    completes = true;
    outlook.useful += unseen[static_cast<std::size_t>(kind)];
  });
  return completes ? outlook : Outlook{2, 0};
}
}  // namespace

bool MayJoin(const TileCounts& hand, int kind) {
  const int suitStart = kind / 9 * 9;
  // Clamping to the suit keeps ranks of a neighbour out: kind 10 looks at 9 to 12, not at 8.
  const int low = std::max(kind - 2, suitStart);
  const int high = std::min(kind + 2, suitStart + 8);
  for (int k = low; k <= high; ++k) {
    if (hand[static_cast<std::size_t>(k)] > 0) return true;
  }
  return false;
}

Outlook OutlookOf(const TileCounts& hand, const TileCounts& unseen) {
  // The division drops the odd tile: 13 tiles ask for 4 groups, 10 for 3.
  const int groups = TileTotal(hand) / 3;
  const std::array<SuitShortfall, 3> suits = {ShortfallOfSuit(hand, 0), ShortfallOfSuit(hand, 1), ShortfallOfSuit(hand, 2)};
  const int now = Join(Merge(suits[0], suits[1]), suits[2], groups);
  if (now == 1) return OneShort(hand, unseen);
  Outlook outlook{now, 0};
  TileCounts grown = hand;
  for (int suit = 0; suit < 3; ++suit) {
    // A trial tile changes only its own suit, so the other two are merged once for its nine kinds.
    const SuitShortfall others = Merge(suits[static_cast<std::size_t>((suit + 1) % 3)], suits[static_cast<std::size_t>((suit + 2) % 3)]);
    for (int k = 9 * suit; k < 9 * suit + 9; ++k) {
      const auto i = static_cast<std::size_t>(k);
      if (unseen[i] == 0 || hand[i] >= 4 || !MayJoin(hand, k)) continue;
      ++grown[i];
      if (Join(others, ShortfallOfSuit(grown, suit), groups) < now) outlook.useful += unseen[i];
      --grown[i];
    }
  }
  return outlook;
}

bool Better(const Outlook& a, const Outlook& b) {
  return a.tilesShort != b.tilesShort ? a.tilesShort < b.tilesShort : a.useful > b.useful;
}
