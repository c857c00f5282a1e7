/*
 * Carries out pongs and exposed kongs on g.LastDiscard. ClaimPongs goes through the computer seats
 * in a fixed order, and ComputerPong both melds and discards, so the state in Game moves on
 * between seats. The human seat comes last and is only offered the claim.
 */
#include "rules/claims.h"

#include <array>

#include "advice/strong_play.h"
#include "core/game.h"
#include "core/sound.h"
#include "core/hand_ops.h"
#include "core/pause.h"
#include "engine/draws.h"
#include "engine/offers.h"
#include "rules/discard_choice.h"
#include "view/meld_view.h"

namespace {
SeatHand& HandOf(Game& g, int s) { return g.Hand[static_cast<std::size_t>(s)]; }

void ComputerPong(Game& g, int s) {
  PlaySound(g, "sound/碰.wav");
  RecordMeld(g, s, g.LastDiscard);
  ShowPongMeld(g, s);
  // The discard is the meld's third tile, so two leave the hand. This must come before
  // ComputerDiscard, which may replace LastDiscard.
  RemoveCopies(HandOf(g, s), g.LastDiscard, 2);
  ++g.stats.pongs;
  ComputerDiscard(g, s);
  g.CurrentSeat = s;
}

// The computer seats asked, in order, and whether the human seat is offered the last discard.
struct PongOrder {
  std::array<int, 3> computers;
  bool offerHuman;
};

PongOrder PongOrderFor(int discarder) {
  switch (discarder) {
    // The -1 fills the unused place and is skipped by the s > 0 test.
    case 1: return {{2, 3, -1}, true};
    case 2: return {{1, 3, -1}, true};
    case 3: return {{1, 2, -1}, true};
    default: return {{1, 2, 3}, false};
  }
}
}  // namespace

void ClaimPongs(Game& g) {
  const PongOrder order = PongOrderFor(g.LastDiscarder);
  for (int s : order.computers) {
    // Each seat sees the discard the seat before it may just have made.
    if (s > 0 && HoldsCopies(HandOf(g, s), g.LastDiscard, 2) && SeatTakesClaim(g, s, ClaimStage::Pong)) ComputerPong(g, s);
  }
  if (order.offerHuman && HoldsCopies(HandOf(g, 0), g.LastDiscard, 2) && SeatTakesClaim(g, 0, ClaimStage::Pong)) {
    OfferClaim(g, ClaimStage::Pong);
    g.AwaitingPlayer = 1;
  }
}

void DeclareExposedKong(Game& g, int f) {
  RecordMeld(g, f, g.LastDiscard);
  RemoveCopies(HandOf(g, f), g.LastDiscard, 3);
  ++g.stats.kongs;
  PauseBetweenMoves(g);
  DrawReplacementTile(g, f);
  PauseBetweenMoves(g);
  ShowExposedKongMeld(g, f);
  // A hand that is already over gets no further discard.
  if (g.HandOver == 1) return;
  ComputerDiscard(g, f);
}
