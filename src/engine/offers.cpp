#include "engine/offers.h"

#include "core/game.h"
#include "core/hand_ops.h"

namespace {
Control& ButtonOf(Form& f, ClaimStage stage) {
  switch (stage) {
    case ClaimStage::Win: return f.winButton;
    case ClaimStage::Kong: return f.kongButton;
    case ClaimStage::Pong: break;
  }
  return f.pongButton;
}
}  // namespace

void OfferClaim(Game& g, ClaimStage stage) {
  ButtonOf(g.form, stage).Enabled = true;
  g.form.passButton.Enabled = true;
  g.Prompt = PlayerPrompt::ClaimOffer;
}

void OfferOwnTurn(Game& g, bool win, bool kong) {
  Form& f = g.form;
  f.winButton.Enabled = win;
  f.kongButton.Enabled = kong;
  f.passButton.Enabled = win || kong;
  g.Prompt = win || kong ? PlayerPrompt::OwnTurnOffer : PlayerPrompt::Discard;
}

void OfferWin(Game& g) {
  if (IsDueToDiscard(g.Hand[0].size())) {
    OfferOwnTurn(g, true, g.form.kongButton.Enabled);
  } else {
    OfferClaim(g, ClaimStage::Win);
  }
}

void WithdrawOffer(Game& g, PlayerPrompt next) {
  for (Control* c : {&g.form.pongButton, &g.form.kongButton, &g.form.passButton, &g.form.winButton}) c->Enabled = false;
  g.Prompt = next;
}
