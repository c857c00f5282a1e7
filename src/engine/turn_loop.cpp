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

// What a seat may claim of the latest discard, read once for the whole offer: a claim ends the
// offer, and a pass changes no hand.
struct ClaimChances {
  bool mayWin = false;  // worth the win test
  bool kong = false;
  bool pong = false;
};

ClaimChances ChancesOf(const SeatHand& hand, std::string_view discard, const CountedTile& tile) {
  if (!hand.ordered() || tile.value == 0) {
    return {MayCompleteWith(hand, discard), HoldsCopies(hand, discard, 3), HoldsCopies(hand, discard, 2)};
  }
  const int copies = hand.copies(tile);
  return {MayCompleteWithValue(hand, tile.value), copies >= 3, copies >= 2};
}

bool CanClaim(Game& g, ClaimStage stage, int seat, const ClaimChances& chances) {
  switch (stage) {
    case ClaimStage::Win:
      return chances.mayWin && CountedHuPaiFWith(g, g.Hand[static_cast<std::size_t>(seat)], g.LastDiscard) > 0;
    case ClaimStage::Kong: return chances.kong;
    case ClaimStage::Pong: return chances.pong;
  }
  return false;
}

bool Qualifies(Game& g, ClaimStage stage, int seat, const ClaimChances& chances) {
  return CanClaim(g, stage, seat, chances) && SeatTakesClaim(g, seat, stage);
}

ClaimOutcome AskHuman(Game& g, ClaimStage stage, bool pauseAfterWait) {
  g.SeatToAct = 0;
  OfferClaim(g, stage);
  WaitN(g);
  if (pauseAfterWait) Wait2(g);
  if (Over(g)) return ClaimOutcome::HandOver;
  return g.AwaitingHuman == 1 ? ClaimOutcome::Claimed : ClaimOutcome::NoClaim;
}

ClaimOutcome ComputerClaims(Game& g, ClaimStage stage, int seat, int discarder) {
  g.SeatToAct = seat;
  switch (stage) {
    case ClaimStage::Win:
      Wait2(g);
      SettleDiscardWin(g, seat, discarder);
      Wait2(g);
      return ClaimOutcome::HandOver;
    case ClaimStage::Kong:
      PlaySound(g, "sound/杠.wav");
      Wait2(g);
      GangPai(g, seat);
      Wait2(g);
      return Over(g) ? ClaimOutcome::HandOver : ClaimOutcome::Claimed;
    case ClaimStage::Pong:
      PlaySound(g, "sound/碰.wav");
      Wait2(g);
      PengPai(g);
      // The pong it offers the player ends with it: the claim phase of the latest discard asks
      // the player in its own stage.
      WithdrawOffer(g, PlayerPrompt::None);
      Wait2(g);
      return ClaimOutcome::Claimed;
  }
  return ClaimOutcome::NoClaim;
}

// One discard offered to the other seats: wins, then kongs, then pongs; the first claim ends it.
ClaimOutcome OfferDiscard(Game& g, int discarder) {
  const ClaimOrder& order = ClaimOrderFor(discarder);
  const CountedTile tile = ReadCountedTile(g.LastDiscard);
  std::array<ClaimChances, 4> chances{};
  bool anyChance = false;
  for (const ClaimAsk& ask : order.stages.front().asks) {
    const std::size_t seat = static_cast<std::size_t>(ask.seat);
    chances[seat] = ChancesOf(g.Hand[seat], g.LastDiscard, tile);
    anyChance = anyChance || chances[seat].mayWin || chances[seat].kong || chances[seat].pong;
  }
  for (const ClaimStagePlan& plan : order.stages) {
    if (Over(g)) return ClaimOutcome::HandOver;
    if (plan.pauseBefore) Wait2(g);
    // Most discards interest no seat; their stages still keep their pauses.
    if (!anyChance) continue;
    for (const ClaimAsk& ask : plan.asks) {
      if (!Qualifies(g, plan.stage, ask.seat, chances[static_cast<std::size_t>(ask.seat)])) continue;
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
  MoPai(g, 0);
  if (Over(g)) return false;
  Wait2(g);
  OfferOwnTurn(g, CountedHuPaiF(g, g.Hand[0]) > 0, IfGangPai1(g, 0) > 0);
  WaitN(g);
  if (Over(g)) return false;
  if (g.WallLeft == 0) {
    SettleDrawnHand(g);
    return false;
  }
  return true;
}

bool ComputerTurn(Game& g, int s) {
  g.SeatToAct = s;
  MoPai(g, s);
  if (Over(g)) return false;
  Wait2(g);
  if (IfGangPai1(g, s) > 0 && SeatTakesOwnKong(g, s)) GangPai1(g, s);
  if (Over(g)) return false;
  Wait2(g);
  if (IsDueToDiscard(g.Hand[static_cast<std::size_t>(s)].size())) ComputerDiscard(g, s);
  return !Over(g);
}
}  // namespace

void MaJiangMain(Game& g) {
  int seat = g.CurrentSeat;
  while (!Over(g)) {
    const bool discarded = seat == 0 ? HumanTurn(g) : ComputerTurn(g, seat);
    if (!discarded) return;
    seat = ClaimPhase(g, seat);
    if (seat < 0) return;
  }
}
