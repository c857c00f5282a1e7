#include "advice/strong_play.h"

#include "advice/hint.h"
#include "advice/seat_view.h"
#include "advice/strong_rule.h"
#include "core/game.h"
#include "core/hand_ops.h"
#include "rules/discard_choice.h"

namespace {
// The player's choice of strong opponents covers the three computer seats.
SeatPlay PlayOf(const Game& g, int seat) {
  if (seat < 0 || seat > 3) return SeatPlay::Classic;
  if (seat != 0 && g.settings.strongOpponents) return SeatPlay::Strong;
  return g.seatPlay[static_cast<std::size_t>(seat)];
}
bool IsStrong(const Game& g, int seat) { return PlayOf(g, seat) == SeatPlay::Strong; }
constexpr float kSeedScale = 16777216.0F;

// The seed is drawn from the game's generator, so one self-play seed plays alike every time.
int HintedKind(Game& g, int seat) {
  const auto seed = static_cast<std::uint64_t>(g.random.Next() * kSeedScale);
  return SuggestedDiscard(ViewAtTable(g, seat), seed);
}

struct CountedView {
  TileCounts hand;
  TileCounts unseen;
};

CountedView CountedViewOf(const Game& g, int seat) {
  const SeatView view = ViewAtTable(g, seat);
  return {CountTiles(view.hand), view.unseen};
}

// The kong DeclareOwnKong would make: the lowest four of a kind, else the drawn tile on a pong.
int OwnKongKind(const Game& g, int seat) {
  const std::string_view hand = g.Hand[static_cast<std::size_t>(seat)];
  const int quad = FindFourOfAKind(hand);
  if (quad > 0) return quad - 1;
  return KindIndex(g.LastDrawn.view());
}
}  // namespace

int DiscardPosition(Game& g, int seat) {
  const SeatHand& hand = g.Hand[static_cast<std::size_t>(seat & 3)];
  const SeatPlay play = PlayOf(g, seat);
  if (play == SeatPlay::Classic) return ChooseDiscard(hand, g.random);
  int chosen = -1;
  if (play == SeatPlay::Hint) {
    chosen = HintedKind(g, seat);
  } else {
    const CountedView view = CountedViewOf(g, seat);
    chosen = StrongDiscard(view.hand, view.unseen);
  }
  const std::string_view kind = chosen >= 0 ? KindCode(chosen) : std::string_view();
  for (int i = 1; i <= TileCount(hand); ++i) {
    if (TileAt(hand, i) == kind) return i;
  }
  return ChooseDiscard(hand, g.random);
}

bool SeatTakesClaim(Game& g, int seat, ClaimStage stage) {
  if (!IsStrong(g, seat)) return true;
  const CountedView view = CountedViewOf(g, seat);
  if (stage == ClaimStage::Win) return StrongTakesDiscardWin(view.hand, view.unseen, g.WallLeft, KongCount(g, seat));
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
