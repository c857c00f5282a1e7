#pragma once
#include "core/table_state.h"
#include "engine/claim_order.h"

class Game;

// An offer on another seat's discard: the claim's button with the pass button.
void OfferClaim(Game& g, ClaimStage stage);
// The player's own turn: the win and kong buttons as found, with pass; with neither, the table
// simply waits for the discard.
void OfferOwnTurn(Game& g, bool win, bool kong);
// A win found by the check after a kong: self-drawn when the player holds a tile too many.
void OfferWin(Game& g);
// Disables the four claim buttons and leaves the table waiting for `next`.
void WithdrawOffer(Game& g, PlayerPrompt next);
