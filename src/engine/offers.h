#pragma once
#include "engine/claim_order.h"

class Game;

// An offer to the human player enables the claim's button together with the pass button.
void OfferWin(Game& g);
void OfferKong(Game& g);
void OfferPong(Game& g);
void OfferClaim(Game& g, ClaimStage stage);
bool AnyClaimButtonEnabled(const Game& g);
void DisableClaimButtons(Game& g);
