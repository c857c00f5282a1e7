#include "engine/offers.h"

#include "core/game.h"

namespace {
void Offer(Game& g, Control& button) {
  button.Enabled = true;
  g.form.Command6.Enabled = true;
}
}  // namespace

void OfferWin(Game& g) { Offer(g, g.form.Command7); }
void OfferKong(Game& g) { Offer(g, g.form.Command5); }
void OfferPong(Game& g) { Offer(g, g.form.Command4); }

void OfferClaim(Game& g, ClaimStage stage) {
  switch (stage) {
    case ClaimStage::Win: OfferWin(g); break;
    case ClaimStage::Kong: OfferKong(g); break;
    case ClaimStage::Pong: OfferPong(g); break;
  }
}

bool AnyClaimButtonEnabled(const Game& g) {
  const Form& f = g.form;
  return f.Command4.Enabled || f.Command5.Enabled || f.Command6.Enabled || f.Command7.Enabled;
}

void DisableClaimButtons(Game& g) {
  for (Control* c : {&g.form.Command4, &g.form.Command5, &g.form.Command6, &g.form.Command7}) c->Enabled = false;
}
