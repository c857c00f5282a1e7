/*
 * Records what a person may claim in the table's Phase and Offered. Every change passes through
 * SetOffer, which leaves a settled hand alone and otherwise reports it.
 */
#include "engine/offers.h"

#include "engine/table_play.h"

namespace {
void SetOffer(TablePlay& p, HandPhase phase, const Offer& offer) {
  if (IsSettled(p.table)) return;
  p.table.Phase = phase;
  p.table.Offered = offer;
  p.events.offerChanged(p.table);
}
}  // namespace

void OfferClaim(TablePlay& p, ClaimStage stage) {
  // Builds on the standing offer: a pong offered after a win leaves both open.
  Offer offer = p.table.Offered;
  offer.win |= stage == ClaimStage::Win;
  offer.kong |= stage == ClaimStage::Kong;
  offer.pong |= stage == ClaimStage::Pong;
  SetOffer(p, HandPhase::ClaimOffer, offer);
}

void OfferOwnTurn(TablePlay& p, bool win, bool kong) {
  SetOffer(p, HandPhase::PlayerTurn, {.win = win, .kong = kong, .pong = false});
}

void OfferWin(TablePlay& p, int seat) {
  if (IsDueToDiscard(p.table.Hand[static_cast<std::size_t>(seat & 3)].size())) {
    // The kong already offered is passed on, as OfferOwnTurn replaces the whole offer.
    OfferOwnTurn(p, true, p.table.Offered.kong);
  } else {
    OfferClaim(p, ClaimStage::Win);
  }
}

void WithdrawOffer(TablePlay& p, HandPhase next) { SetOffer(p, next, {}); }
