#pragma once
#include "core/table.h"
#include "rules/claim_order.h"

struct TablePlay;

// An offer to a person on another seat's discard: the claim, or a pass.
void OfferClaim(TablePlay& p, ClaimStage stage);
// A person's own turn: the win and kong as found, or a pass; with neither, the table simply
// waits for the discard.
void OfferOwnTurn(TablePlay& p, bool win, bool kong);
// A win found by the check after a kong: self-drawn when the seat holds a tile too many.
void OfferWin(TablePlay& p, int seat);
// Ends the offer and leaves the table in `next`: a seat's turn, or a person's discard. A
// settled hand stays settled.
void WithdrawOffer(TablePlay& p, HandPhase next);
