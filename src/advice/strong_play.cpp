#include "advice/strong_play.h"

#include "advice/seat_view.h"
#include "advice/strong_rule.h"
#include "core/game.h"
#include "core/hand_ops.h"
#include "rules/discard_choice.h"

namespace {
bool IsStrong(const Game& g, int seat) { return seat >= 0 && seat < 4 && g.strongSeats[static_cast<std::size_t>(seat)]; }

struct CountedView {
  TileCounts hand;
  TileCounts unseen;
};

CountedView CountedViewOf(const Game& g, int seat) {
  const SeatView view = ViewAtTable(g, seat);
  return {CountTiles(view.hand), view.unseen};
}

// The kong GangPai1 would make: the lowest four of a kind, else the drawn tile on a pong.
int OwnKongKind(const Game& g, int seat) {
  const std::string_view hand = g.Hand[static_cast<std::size_t>(seat)];
  const int quad = FindFourOfAKind(hand);
  if (quad > 0) return quad - 1;
  return KindIndex(g.LastDrawn.view());
}
}  // namespace

int DiscardPosition(Game& g, int seat) {
  const std::string_view hand = g.Hand[static_cast<std::size_t>(seat & 3)];
  if (!IsStrong(g, seat)) return chupai(hand, g.random);
  const CountedView view = CountedViewOf(g, seat);
  const std::string_view kind = KindCode(StrongDiscard(view.hand, view.unseen));
  for (int i = 1; i <= TileCount(hand); ++i) {
    if (TileAt(hand, i) == kind) return i;
  }
  return chupai(hand, g.random);
}

bool SeatTakesClaim(Game& g, int seat, ClaimStage stage) {
  if (!IsStrong(g, seat) || stage == ClaimStage::Win) return true;
  const CountedView view = CountedViewOf(g, seat);
  const int kind = KindIndex(g.LastDiscard.view());
  return stage == ClaimStage::Kong ? StrongTakesKong(view.hand, kind, view.unseen)
                                   : StrongTakesPong(view.hand, kind, view.unseen);
}

bool SeatTakesOwnKong(Game& g, int seat) {
  if (!IsStrong(g, seat)) return true;
  const int kind = OwnKongKind(g, seat);
  if (kind < 0) return true;
  const CountedView view = CountedViewOf(g, seat);
  return StrongTakesOwnKong(view.hand, kind, view.unseen);
}
