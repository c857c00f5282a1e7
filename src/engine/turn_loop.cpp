#include "engine/turn_loop.h"

#include <array>

#include "advice/strong_play.h"
#include "core/game.h"
#include "core/sound.h"
#include "core/hand_ops.h"
#include "core/pause.h"
#include "engine/claim_order.h"
#include "engine/controls.h"
#include "engine/draws.h"
#include "engine/offers.h"
#include "rules/claims.h"
#include "rules/discard_choice.h"
#include "rules/own_kongs.h"
#include "rules/win_test.h"
#include "scoring/settlement.h"

namespace {
bool Over(const Game& g) { return g.HandOver == 1 || g.host.quitting(); }

enum class ClaimOutcome { HandOver, Claimed, NoClaim };

// Which seats may claim the latest discard at each stage (bit s: seat s), read once for the whole
// offer: a claim ends the offer, and a pass changes no hand. A win is only worth its test where
// the tile lies near the seat's tiles and the suits leave room for it.
using ClaimChances = std::array<unsigned, 3>;  // by ClaimStage

std::size_t StageIndex(ClaimStage stage) { return static_cast<std::size_t>(stage); }

void AddChancesOf(ClaimChances& chances, int seat, const SeatHand& hand, std::string_view discard, const CountedTile& tile) {
  const auto add = [&chances, seat](ClaimStage stage, bool chance) {
    chances[StageIndex(stage)] |= static_cast<unsigned>(chance) << seat;
  };
  if (!hand.ordered() || tile.value == 0) {
    add(ClaimStage::Win, MayCompleteWith(hand, discard));
    add(ClaimStage::Kong, HoldsCopies(hand, discard, 3));
    add(ClaimStage::Pong, HoldsCopies(hand, discard, 2));
    return;
  }
  const int copies = hand.copies(tile);
  // Both read at once: a branch on the first would be guessed wrong about as often as right.
  add(ClaimStage::Win, MayCompleteWithValue(hand, tile.value) & hand.suitsMayCompleteWith(tile));
  add(ClaimStage::Kong, copies >= 3);
  add(ClaimStage::Pong, copies >= 2);
}

bool Qualifies(Game& g, ClaimStage stage, int seat) {
  if (stage == ClaimStage::Win &&
      CountedIsWinningHandWith(g, g.Hand[static_cast<std::size_t>(seat)], g.LastDiscard) <= 0) {
    return false;
  }
  return SeatTakesClaim(g, seat, stage);
}

ClaimOutcome AskHuman(Game& g, ClaimStage stage, bool pauseAfterWait) {
  g.SeatToAct = 0;
  OfferClaim(g, stage);
  WaitForPlayerAnswer(g);
  if (pauseAfterWait) PauseBetweenMoves(g);
  if (Over(g)) return ClaimOutcome::HandOver;
  return g.AwaitingPlayer == 1 ? ClaimOutcome::Claimed : ClaimOutcome::NoClaim;
}

ClaimOutcome ComputerClaims(Game& g, ClaimStage stage, int seat, int discarder) {
  g.SeatToAct = seat;
  switch (stage) {
    case ClaimStage::Win:
      PauseBetweenMoves(g);
      SettleDiscardWin(g, seat, discarder);
      PauseBetweenMoves(g);
      return ClaimOutcome::HandOver;
    case ClaimStage::Kong:
      PlaySound(g, "sound/杠.wav");
      PauseBetweenMoves(g);
      DeclareExposedKong(g, seat);
      PauseBetweenMoves(g);
      return Over(g) ? ClaimOutcome::HandOver : ClaimOutcome::Claimed;
    case ClaimStage::Pong:
      PlaySound(g, "sound/碰.wav");
      PauseBetweenMoves(g);
      ClaimPongs(g);
      // The pong it offers the player ends with it: the claim phase of the latest discard asks
      // the player in its own stage.
      WithdrawOffer(g, PlayerPrompt::None);
      PauseBetweenMoves(g);
      return ClaimOutcome::Claimed;
  }
  return ClaimOutcome::NoClaim;
}

// One discard offered to the other seats: wins, then kongs, then pongs; the first claim ends it.
ClaimOutcome OfferDiscard(Game& g, int discarder) {
  const ClaimOrder& order = ClaimOrderFor(discarder);
  const CountedTile tile = ReadCountedTile(g.LastDiscard);
  ClaimChances chances{};
  for (const ClaimAsk& ask : order.stages.front().asks) {
    AddChancesOf(chances, ask.seat, g.Hand[static_cast<std::size_t>(ask.seat)], g.LastDiscard, tile);
  }
  for (const ClaimStagePlan& plan : order.stages) {
    if (Over(g)) return ClaimOutcome::HandOver;
    if (plan.pauseBefore) PauseBetweenMoves(g);
    // Most stages interest no seat; they still keep their pauses.
    const unsigned seats = chances[StageIndex(plan.stage)];
    if (seats == 0) continue;
    for (const ClaimAsk& ask : plan.asks) {
      if ((seats >> ask.seat & 1U) == 0 || !Qualifies(g, plan.stage, ask.seat)) continue;
      const ClaimOutcome outcome = ask.seat == 0 ? AskHuman(g, plan.stage, ask.pauseAfterWait)
                                                 : ComputerClaims(g, plan.stage, ask.seat, discarder);
      if (outcome != ClaimOutcome::NoClaim) return outcome;
    }
  }
  return ClaimOutcome::NoClaim;
}

// The claim phase of a discard and of every claimant's discard after it; returns the seat whose
// turn follows, or -1 once the hand is over.
int ClaimPhase(Game& g, int discarder) {
  for (;;) {
    switch (OfferDiscard(g, discarder)) {
      case ClaimOutcome::HandOver: return -1;
      case ClaimOutcome::NoClaim: return (discarder + 1) % 4;
      case ClaimOutcome::Claimed: discarder = g.LastDiscarder; break;
    }
  }
}

bool HumanTurn(Game& g) {
  g.SeatToAct = 0;
  DrawTile(g, 0);
  if (Over(g)) return false;
  PauseBetweenMoves(g);
  OfferOwnTurn(g, CountedIsWinningHand(g, g.Hand[0]) > 0, CanDeclareOwnKong(g, 0) > 0);
  WaitForPlayerAnswer(g);
  if (Over(g)) return false;
  if (g.WallLeft == 0) {
    SettleDrawnHand(g);
    return false;
  }
  return true;
}

bool ComputerTurn(Game& g, int s) {
  g.SeatToAct = s;
  DrawTile(g, s);
  if (Over(g)) return false;
  PauseBetweenMoves(g);
  if (CanDeclareOwnKong(g, s) > 0 && SeatTakesOwnKong(g, s)) DeclareOwnKong(g, s);
  if (Over(g)) return false;
  PauseBetweenMoves(g);
  if (IsDueToDiscard(g.Hand[static_cast<std::size_t>(s)].size())) ComputerDiscard(g, s);
  return !Over(g);
}
}  // namespace

void PlayHand(Game& g) {
  int seat = g.CurrentSeat;
  while (!Over(g)) {
    const bool discarded = seat == 0 ? HumanTurn(g) : ComputerTurn(g, seat);
    if (!discarded) return;
    seat = ClaimPhase(g, seat);
    if (seat < 0) return;
  }
}
