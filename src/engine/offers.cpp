#include "engine/offers.h"

#include "core/game.h"
#include "core/hand_ops.h"

namespace {
Control& ButtonOf(Form& f, ClaimStage stage) {
  switch (stage) {
    case ClaimStage::Win: return f.Command7;
    case ClaimStage::Kong: return f.Command5;
    case ClaimStage::Pong: break;
  }
  return f.Command4;
}
}  // namespace

void OfferClaim(Game& g, ClaimStage stage) {
  ButtonOf(g.form, stage).Enabled = true;
  g.form.Command6.Enabled = true;
  g.Prompt = PlayerPrompt::ClaimOffer;
}

void OfferOwnTurn(Game& g, bool win, bool kong) {
  Form& f = g.form;
  f.Command7.Enabled = win;
  f.Command5.Enabled = kong;
  f.Command6.Enabled = win || kong;
  g.Prompt = win || kong ? PlayerPrompt::OwnTurnOffer : PlayerPrompt::Discard;
}

void OfferWin(Game& g) {
  if (IsDueToDiscard(g.Hand[0].size())) {
    OfferOwnTurn(g, true, g.form.Command5.Enabled);
  } else {
    OfferClaim(g, ClaimStage::Win);
  }
}

void WithdrawOffer(Game& g, PlayerPrompt next) {
  for (Control* c : {&g.form.Command4, &g.form.Command5, &g.form.Command6, &g.form.Command7}) c->Enabled = false;
  g.Prompt = next;
}
