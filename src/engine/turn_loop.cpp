#include "engine/turn_loop.h"

#include <cassert>

#include "core/hand_ops.h"
#include "engine/claims.h"
#include "engine/discards.h"
#include "engine/draws.h"
#include "engine/hand_waits.h"
#include "engine/offers.h"
#include "engine/own_kongs.h"
#include "engine/person_moves.h"
#include "engine/seat_tiles.h"
#include "engine/settle.h"
#include "engine/table_play.h"
#include "rules/claim_order.h"
#include "rules/kong_rules.h"
#include "rules/win_test.h"

namespace {
enum class ClaimOutcome { HandOver, Claimed, NoClaim };

// Before each turn's draw and after each discard; only the seat whose turn it is holds 14 between.
[[maybe_unused]] bool EverySeatWaits(const Table& t) {
  for (int s = 0; s < 4; ++s) {
    if (HeldTiles(t, s) != 13) return false;
  }
  return true;
}

// Which seats may claim the latest discard at each stage (bit s: seat s), read once for the whole
// offer: a claim ends the offer, and a pass changes no hand. A win is only worth its test where
// the tile lies near the seat's tiles and the suits leave room for it.
struct ClaimChances {
  unsigned win = 0;
  unsigned kong = 0;
  unsigned pong = 0;

  bool none() const { return (win | kong | pong) == 0; }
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

// The pauses of a claim phase that interests no seat: its stages keep them.
int QuietPauses(const ClaimOrder& order) {
  int pauses = 0;
  for (const ClaimStagePlan& plan : order.stages) pauses += plan.pauseBefore ? 1 : 0;
  return pauses;
}

// A person is offered every claim the hand allows; where the rule answers for the seat, only the
// claims it takes.
bool Qualifies(TablePlay& p, ClaimStage stage, int seat) {
  Table& t = p.table;
  if (stage == ClaimStage::Win && CountedIsWinningHandWith(t, t.Hand[static_cast<std::size_t>(seat)], t.LastDiscard) <= 0) {
    return false;
  }
  return p.waitsForPerson(seat) || p.seats.takesClaim(t, seat, stage);
}

// A claim the person took ends with the person's own discard.
Step<ClaimOutcome> AskPerson(TablePlay& p, ClaimStage stage, int seat, bool pauseAfterWait) {
  p.table.SeatToAct = seat;
  OfferClaim(p, stage);
  co_await AwaitPerson(p, seat);
  if (pauseAfterWait) co_await Pause(p);
  if (p.over()) co_return ClaimOutcome::HandOver;
  co_return p.table.LastDiscarder == seat ? ClaimOutcome::Claimed : ClaimOutcome::NoClaim;
}

Step<ClaimOutcome> ComputerClaims(TablePlay& p, ClaimStage stage, int seat, int discarder) {
  p.table.SeatToAct = seat;
  switch (stage) {
    case ClaimStage::Win:
      co_await Pause(p);
      SettleDiscardWin(p, seat, discarder);
      co_await Pause(p);
      co_return ClaimOutcome::HandOver;
    case ClaimStage::Kong:
      p.events.sound(TableSound::Kong);
      co_await Pause(p);
      co_await DeclareExposedKong(p, seat);
      co_await Pause(p);
      co_return p.over() ? ClaimOutcome::HandOver : ClaimOutcome::Claimed;
    case ClaimStage::Pong:
      p.events.sound(TableSound::Pong);
      co_await Pause(p);
      co_await ClaimPongs(p);
      co_await Pause(p);
      co_return ClaimOutcome::Claimed;
  }
  co_return ClaimOutcome::NoClaim;
}

// One discard offered to the other seats: wins, then kongs, then pongs; the first claim ends it.
Step<ClaimOutcome> OfferDiscard(TablePlay& p, const ClaimOrder& order, ClaimChances chances, int discarder) {
  for (const ClaimStagePlan& plan : order.stages) {
    if (p.over()) co_return ClaimOutcome::HandOver;
    if (plan.pauseBefore) co_await Pause(p);
    // Most stages interest no seat; they still keep their pauses.
    const unsigned seats = chances.seatsAt(plan.stage);
    if (seats == 0) continue;
    for (const ClaimAsk& ask : plan.asks) {
      if ((seats >> ask.seat & 1U) == 0 || !Qualifies(p, plan.stage, ask.seat)) continue;
      const ClaimOutcome outcome = IsPerson(p.table, ask.seat) ? co_await AskPerson(p, plan.stage, ask.seat, ask.pauseAfterWait)
                                                               : co_await ComputerClaims(p, plan.stage, ask.seat, discarder);
      if (outcome != ClaimOutcome::NoClaim) co_return outcome;
    }
  }
  co_return ClaimOutcome::NoClaim;
}

Step<bool> PersonTurn(TablePlay& p, int s) {
  Table& t = p.table;
  t.SeatToAct = s;
  DrawTile(p, s);
  if (p.over()) co_return false;
  co_await Pause(p);
  assert(HeldTiles(t, s) == 14);
  OfferOwnTurn(p, CountedIsWinningHand(t, t.Hand[static_cast<std::size_t>(s)]) > 0, CanDeclareOwnKong(t, s));
  co_await AwaitPerson(p, s);
  if (p.over()) co_return false;
  if (t.WallLeft == 0) {
    SettleDrawnHand(p);
    co_return false;
  }
  co_return true;
}

// Turns from the seat's on (from the claims on its discard, when it has just discarded), each
// with the claims on its discard, until the hand is over. A computer seat's turn is played here,
// in this step, as it is played most of the time.
Step<> PlayTurnsFrom(TablePlay& p, int seat, bool discarded = false) {
  Table& t = p.table;
  while (seat >= 0 && !p.over()) {
    if (!discarded) {
      assert(EverySeatWaits(t));
      if (IsPerson(t, seat)) {
        discarded = co_await PersonTurn(p, seat);
      } else {
        t.SeatToAct = seat;
        DrawTile(p, seat);
        if (p.over()) break;
        co_await Pause(p);
        if (CanDeclareOwnKong(t, seat) && p.seats.takesOwnKong(t, seat)) co_await DeclareOwnKong(p, seat);
        if (p.over()) break;
        co_await Pause(p);
        if (IsDueToDiscard(t.Hand[static_cast<std::size_t>(seat)].size())) {
          LayDiscardNow(p, seat, p.seats.discardPosition(t, seat));
          co_await Pause(p);
          co_await Pause(p);
        }
        discarded = !p.over();
      }
      if (!discarded) break;
    }
    // The claims on the discard and on every claimant's discard after it. Most discards
    // interest no seat: their claim phase is only its stages' pauses, made here.
    for (int discarder = seat;;) {
      assert(EverySeatWaits(t));
      const ClaimOrder& order = ClaimOrderFor(discarder);
      const ClaimChances chances = ChancesOn(t, order);
      ClaimOutcome outcome = ClaimOutcome::NoClaim;
      if (chances.none()) {
        for (int i = QuietPauses(order); i > 0; --i) co_await Pause(p);
      } else {
        outcome = co_await OfferDiscard(p, order, chances, discarder);
      }
      if (outcome == ClaimOutcome::Claimed) {
        discarder = t.LastDiscarder;
        continue;
      }
      seat = outcome == ClaimOutcome::HandOver ? -1 : (discarder + 1) % 4;
      break;
    }
    discarded = false;
  }
  if (IsSettled(t)) t.Phase = HandPhase::Settled;
}
}  // namespace

Step<> PlayHand(TablePlay& p) { co_await PlayTurnsFrom(p, p.table.CurrentSeat); }

Step<> PlayHandAfterDiscard(TablePlay& p, int seat, int position) {
  co_await LayDiscard(p, seat, position);
  co_await PlayTurnsFrom(p, seat, /*discarded=*/true);
}
