#include "engine/turn_loop.h"

#include "core/hand_ops.h"
#include "engine/claims.h"
#include "engine/discards.h"
#include "engine/draws.h"
#include "engine/offers.h"
#include "engine/own_kongs.h"
#include "engine/settle.h"
#include "engine/table_play.h"
#include "rules/claim_order.h"
#include "rules/kong_rules.h"
#include "rules/win_test.h"

namespace {
enum class ClaimOutcome { HandOver, Claimed, NoClaim };

// Which seats may claim the latest discard at each stage (bit s: seat s), read once for the whole
// offer: a claim ends the offer, and a pass changes no hand. A win is only worth its test where
// the tile lies near the seat's tiles and the suits leave room for it.
struct ClaimChances {
  unsigned win = 0;
  unsigned kong = 0;
  unsigned pong = 0;

  unsigned seatsAt(ClaimStage stage) const {
    switch (stage) {
      case ClaimStage::Win: return win;
      case ClaimStage::Kong: return kong;
      case ClaimStage::Pong: return pong;
    }
    return 0;
  }
};

// Each chance is read as a bit, without branches: a branch on one would be guessed wrong about as
// often as right.
void AddChancesOf(ClaimChances& chances, int seat, const SeatHand& hand, std::string_view discard, CountedTile tile) {
  if (!hand.ordered() || tile.value == 0) {
    chances.win |= static_cast<unsigned>(MayCompleteWith(hand, discard)) << seat;
    chances.kong |= static_cast<unsigned>(HoldsCopies(hand, discard, 3)) << seat;
    chances.pong |= static_cast<unsigned>(HoldsCopies(hand, discard, 2)) << seat;
    return;
  }
  const int copies = hand.copies(tile);
  chances.win |= static_cast<unsigned>(MayCompleteWithValue(hand, tile.value) & hand.suitsMayCompleteWith(tile)) << seat;
  chances.kong |= static_cast<unsigned>(copies >= 3) << seat;
  chances.pong |= static_cast<unsigned>(copies >= 2) << seat;
}

ClaimChances ChancesOn(const Table& t, const ClaimOrder& order) {
  const CountedTile tile = ReadCountedTile(t.LastDiscard);
  ClaimChances chances;
  for (const ClaimAsk& ask : order.stages.front().asks) {
    AddChancesOf(chances, ask.seat, t.Hand[static_cast<std::size_t>(ask.seat)], t.LastDiscard, tile);
  }
  return chances;
}

bool Qualifies(TablePlay& p, ClaimStage stage, int seat) {
  Table& t = p.table;
  if (stage == ClaimStage::Win && CountedIsWinningHandWith(t, t.Hand[static_cast<std::size_t>(seat)], t.LastDiscard) <= 0) {
    return false;
  }
  return p.seats.takesClaim(t, seat, stage);
}

// A claim the player took ends with the player's own discard.
ClaimOutcome AskHuman(TablePlay& p, ClaimStage stage, bool pauseAfterWait) {
  p.table.SeatToAct = 0;
  OfferClaim(p, stage);
  p.seats.awaitPlayer(p);
  if (pauseAfterWait) p.events.pause();
  if (p.over()) return ClaimOutcome::HandOver;
  return p.table.LastDiscarder == 0 ? ClaimOutcome::Claimed : ClaimOutcome::NoClaim;
}

ClaimOutcome ComputerClaims(TablePlay& p, ClaimStage stage, int seat, int discarder) {
  p.table.SeatToAct = seat;
  switch (stage) {
    case ClaimStage::Win:
      p.events.pause();
      SettleDiscardWin(p, seat, discarder);
      p.events.pause();
      return ClaimOutcome::HandOver;
    case ClaimStage::Kong:
      p.events.sound(TableSound::Kong);
      p.events.pause();
      DeclareExposedKong(p, seat);
      p.events.pause();
      return p.over() ? ClaimOutcome::HandOver : ClaimOutcome::Claimed;
    case ClaimStage::Pong:
      p.events.sound(TableSound::Pong);
      p.events.pause();
      ClaimPongs(p);
      p.events.pause();
      return ClaimOutcome::Claimed;
  }
  return ClaimOutcome::NoClaim;
}

// One discard offered to the other seats: wins, then kongs, then pongs; the first claim ends it.
ClaimOutcome OfferDiscard(TablePlay& p, int discarder) {
  const ClaimOrder& order = ClaimOrderFor(discarder);
  const ClaimChances chances = ChancesOn(p.table, order);
  for (const ClaimStagePlan& plan : order.stages) {
    if (p.over()) return ClaimOutcome::HandOver;
    if (plan.pauseBefore) p.events.pause();
    // Most stages interest no seat; they still keep their pauses.
    const unsigned seats = chances.seatsAt(plan.stage);
    if (seats == 0) continue;
    for (const ClaimAsk& ask : plan.asks) {
      if ((seats >> ask.seat & 1U) == 0 || !Qualifies(p, plan.stage, ask.seat)) continue;
      const ClaimOutcome outcome = ask.seat == 0 ? AskHuman(p, plan.stage, ask.pauseAfterWait)
                                                 : ComputerClaims(p, plan.stage, ask.seat, discarder);
      if (outcome != ClaimOutcome::NoClaim) return outcome;
    }
  }
  return ClaimOutcome::NoClaim;
}

// The claim phase of a discard and of every claimant's discard after it; returns the seat whose
// turn follows, or -1 once the hand is over.
int ClaimPhase(TablePlay& p, int discarder) {
  for (;;) {
    switch (OfferDiscard(p, discarder)) {
      case ClaimOutcome::HandOver: return -1;
      case ClaimOutcome::NoClaim: return (discarder + 1) % 4;
      case ClaimOutcome::Claimed: discarder = p.table.LastDiscarder; break;
    }
  }
}

bool HumanTurn(TablePlay& p) {
  Table& t = p.table;
  t.SeatToAct = 0;
  DrawTile(p, 0);
  if (p.over()) return false;
  p.events.pause();
  OfferOwnTurn(p, CountedIsWinningHand(t, t.Hand[0]) > 0, CanDeclareOwnKong(t, 0));
  p.seats.awaitPlayer(p);
  if (p.over()) return false;
  if (t.WallLeft == 0) {
    SettleDrawnHand(p);
    return false;
  }
  return true;
}

bool ComputerTurn(TablePlay& p, int s) {
  Table& t = p.table;
  t.SeatToAct = s;
  DrawTile(p, s);
  if (p.over()) return false;
  p.events.pause();
  if (CanDeclareOwnKong(t, s) && p.seats.takesOwnKong(t, s)) DeclareOwnKong(p, s);
  if (p.over()) return false;
  p.events.pause();
  if (IsDueToDiscard(t.Hand[static_cast<std::size_t>(s)].size())) ComputerDiscard(p, s);
  return !p.over();
}

// Turns from the seat's on, each with the claims on its discard, until the hand is over.
void PlayTurnsFrom(TablePlay& p, int seat) {
  while (seat >= 0 && !p.over()) {
    const bool discarded = seat == 0 ? HumanTurn(p) : ComputerTurn(p, seat);
    seat = discarded ? ClaimPhase(p, seat) : -1;
  }
  // The loop has returned: a settled hand stands until the next one, a hand the closing program
  // stopped is given up.
  p.table.Phase = IsSettled(p.table) ? HandPhase::Settled : HandPhase::Dealing;
}
}  // namespace

void PlayHand(TablePlay& p) { PlayTurnsFrom(p, p.table.CurrentSeat); }

void PlayHandAfterDiscard(TablePlay& p) {
  const int next = p.over() ? -1 : ClaimPhase(p, p.table.LastDiscarder);
  PlayTurnsFrom(p, next);
}
