#include "advice/strong_rule.h"

#include "advice/tile_efficiency.h"

namespace {
constexpr int kKinds = 27;

TileCounts Without(TileCounts hand, int kind, int copies) {
  hand[static_cast<std::size_t>(kind)] = static_cast<std::uint8_t>(hand[static_cast<std::size_t>(kind)] - copies);
  return hand;
}

struct Choice {
  int kind = -1;
  Outlook outlook;
};

Choice BestDiscard(const TileCounts& hand, const TileCounts& unseen) {
  Choice best;
  for (int k = 0; k < kKinds; ++k) {
    if (hand[static_cast<std::size_t>(k)] == 0) continue;
    const Outlook outlook = OutlookOf(Without(hand, k, 1), unseen);
    const bool better = best.kind < 0 || Better(outlook, best.outlook) ||
                        (!Better(best.outlook, outlook) && unseen[static_cast<std::size_t>(k)] < unseen[static_cast<std::size_t>(best.kind)]);
    if (better) best = {k, outlook};
  }
  return best;
}

int Held(const TileCounts& hand, int kind) {
  return kind >= 0 && kind < kKinds ? hand[static_cast<std::size_t>(kind)] : 0;
}
}  // namespace

int StrongDiscard(const TileCounts& hand, const TileCounts& unseen) { return BestDiscard(hand, unseen).kind; }

bool StrongTakesPong(const TileCounts& hand, int kind, const TileCounts& unseen) {
  if (Held(hand, kind) < 2) return false;
  const Choice after = BestDiscard(Without(hand, kind, 2), unseen);
  return after.kind >= 0 && after.outlook.tilesShort < OutlookOf(hand, unseen).tilesShort;
}

bool StrongTakesKong(const TileCounts& hand, int kind, const TileCounts& unseen) {
  if (Held(hand, kind) < 3) return false;
  return OutlookOf(Without(hand, kind, 3), unseen).tilesShort <= OutlookOf(hand, unseen).tilesShort;
}

bool StrongTakesOwnKong(const TileCounts& hand, int kind, const TileCounts& unseen) {
  const int copies = Held(hand, kind) == 4 ? 4 : 1;
  if (Held(hand, kind) == 0) return false;
  return OutlookOf(Without(hand, kind, copies), unseen).tilesShort <= BestDiscard(hand, unseen).outlook.tilesShort;
}
