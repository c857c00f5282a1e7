#include "server/remote_seats.h"

#include "core/hand_ops.h"
#include "engine/table_play.h"
#include "server/table_run.h"

namespace {
AnswerMove MoveOf(ClaimStage stage) {
  switch (stage) {
    case ClaimStage::Win: return AnswerMove::Win;
    case ClaimStage::Kong: return AnswerMove::Kong;
    case ClaimStage::Pong: return AnswerMove::Pong;
  }
  return AnswerMove::Pass;
}

Offer OfferOf(ClaimStage stage) {
  return {stage == ClaimStage::Win, stage == ClaimStage::Kong, stage == ClaimStage::Pong};
}
}  // namespace

bool RemoteSeats::isPerson(int seat) { return run_.kind(seat) == SeatKind::Person; }

SeatChoices& RemoteSeats::ruleOf(int seat) { return run_.kind(seat) == SeatKind::Strong ? strong_ : classic_; }

int RemoteSeats::discardPosition(const Table& t, int seat) {
  // Seat 0's discard is asked here only when the classic rule answers for the player.
  if (seat == 0 || !isPerson(seat)) return ruleOf(seat).discardPosition(t, seat);
  const SeatHand& hand = t.Hand[static_cast<std::size_t>(seat)];
  if (const auto chosen = std::exchange(chosenDiscards_[static_cast<std::size_t>(seat)], std::nullopt)) {
    if (const int position = TilePosition(hand, *chosen); position > 0) return position;
  }
  const auto answer = run_.ask(seat, {.offer = {}, .discard = true, .hand = hand.tiles()});
  const int position = answer && answer->move == AnswerMove::Discard ? TilePosition(hand, answer->tile) : 0;
  return position > 0 ? position : classic_.discardPosition(t, seat);
}

bool RemoteSeats::takesClaim(const Table& t, int seat, ClaimStage stage) {
  // The player is offered the claim by the engine itself.
  if (seat == 0) return true;
  if (!isPerson(seat)) return ruleOf(seat).takesClaim(t, seat, stage);
  std::optional<ClaimAnswer>& asked = claims_[static_cast<std::size_t>(seat)];
  if (asked && asked->discards == t.DiscardCount && asked->wallLeft == t.WallLeft && asked->stage == stage) return asked->takes;
  const auto answer = run_.ask(seat, {.offer = OfferOf(stage), .hand = t.Hand[static_cast<std::size_t>(seat)].tiles()});
  const bool takes = answer ? answer->move == MoveOf(stage) : classic_.takesClaim(t, seat, stage);
  asked = ClaimAnswer{t.DiscardCount, t.WallLeft, stage, takes};
  return takes;
}

bool RemoteSeats::takesOwnKong(const Table& t, int seat) {
  if (seat == 0 || !isPerson(seat)) return ruleOf(seat).takesOwnKong(t, seat);
  const auto answer = run_.ask(seat, {.offer = {.kong = true}, .discard = true, .hand = t.Hand[static_cast<std::size_t>(seat)].tiles()});
  if (!answer) return classic_.takesOwnKong(t, seat);
  if (answer->move == AnswerMove::Discard) chosenDiscards_[static_cast<std::size_t>(seat)] = answer->tile;
  return answer->move == AnswerMove::Kong;
}

bool RemoteSeats::takesOwnWin(const Table& t, int seat) {
  if (seat == 0 || !isPerson(seat)) return ruleOf(seat).takesOwnWin(t, seat);
  const auto answer = run_.ask(seat, {.offer = {.win = true}, .discard = true, .hand = t.Hand[static_cast<std::size_t>(seat)].tiles()});
  // Unanswered, the classic rule wins.
  if (!answer) return true;
  if (answer->move == AnswerMove::Discard) chosenDiscards_[static_cast<std::size_t>(seat)] = answer->tile;
  return answer->move == AnswerMove::Win;
}

