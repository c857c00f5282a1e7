#include "advice/strong_play.h"

#include "advice/hint.h"
#include "advice/seat_view.h"
#include "advice/strong_rule.h"
#include "core/hand_ops.h"
#include "core/random.h"
#include "rules/discard_choice.h"

namespace {
constexpr float kSeedScale = 16777216.0F;

struct CountedView {
  TileCounts hand;
  TileCounts unseen;
};

CountedView CountedViewOf(const Table& t, int seat) {
  const SeatView view = ViewAtTable(t, seat);
  return {CountTiles(view.hand), view.unseen};
}

// The kong DeclareOwnKong would make: the lowest four of a kind, else the drawn tile on a pong.
int OwnKongKind(const Table& t, int seat) {
  const std::string_view hand = t.Hand[static_cast<std::size_t>(seat)];
  const int quad = FindFourOfAKind(hand);
  if (quad > 0) return quad - 1;
  return KindIndex(t.LastDrawn.view());
}
}  // namespace

AdvisedChoices::AdvisedChoices(Random& random, const SeatPlays& plays, const bool& strongOpponents)
    : random_(random), strongOpponents_(strongOpponents), plays_(plays) {}

SeatPlay AdvisedChoices::PlayOf(int seat) const {
  if (seat < 0 || seat > 3) return SeatPlay::Classic;
  if (seat != 0 && strongOpponents_) return SeatPlay::Strong;
  return plays_[static_cast<std::size_t>(seat)];
}

// The seed is drawn from the game's generator, so one self-play seed plays alike every time.
int AdvisedChoices::HintedKind(const Table& t, int seat) {
  const auto seed = static_cast<std::uint64_t>(random_.Next() * kSeedScale);
  return SuggestedDiscard(ViewAtTable(t, seat), seed);
}

// The classic rule without a stack frame: the strong rule and the hint, which need one, are
// worked out apart.
int AdvisedChoices::discardPosition(const Table& t, int seat) {
  const SeatPlay play = PlayOf(seat);
  if (play == SeatPlay::Classic) return ChooseDiscard(t.Hand[static_cast<std::size_t>(seat & 3)], random_);
  return AdvisedDiscard(t, seat, play);
}

int AdvisedChoices::AdvisedDiscard(const Table& t, int seat, SeatPlay play) {
  const SeatHand& hand = t.Hand[static_cast<std::size_t>(seat & 3)];
  int chosen = -1;
  if (play == SeatPlay::Hint) {
    chosen = HintedKind(t, seat);
  } else {
    const CountedView view = CountedViewOf(t, seat);
    chosen = StrongDiscard(view.hand, view.unseen);
  }
  if (const int position = chosen >= 0 ? TilePosition(hand, KindCode(chosen)) : 0; position > 0) return position;
  return ChooseDiscard(hand, random_);
}

// As with the discard, the seats that take every claim answer without a stack frame.
bool AdvisedChoices::takesClaim(const Table& t, int seat, ClaimStage stage) {
  return PlayOf(seat) != SeatPlay::Strong || StrongTakesClaim(t, seat, stage);
}

bool AdvisedChoices::StrongTakesClaim(const Table& t, int seat, ClaimStage stage) {
  const CountedView view = CountedViewOf(t, seat);
  if (stage == ClaimStage::Win) return StrongTakesDiscardWin(view.hand, view.unseen, t.WallLeft, KongCount(t, seat));
  const int kind = KindIndex(t.LastDiscard.view());
  return stage == ClaimStage::Kong ? StrongTakesKong(view.hand, kind, view.unseen)
                                   : StrongTakesPong(view.hand, kind, view.unseen);
}

bool AdvisedChoices::takesOwnKong(const Table& t, int seat) {
  if (PlayOf(seat) != SeatPlay::Strong) return true;
  const int kind = OwnKongKind(t, seat);
  if (kind < 0) return true;
  const CountedView view = CountedViewOf(t, seat);
  return StrongTakesOwnKong(view.hand, kind, view.unseen);
}
