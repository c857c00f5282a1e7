#pragma once
#include "engine/claim_order.h"

class Game;

// The seat's discard position (from 1 in its sorted hand): by the strong rule for a strong seat,
// by the hint for a hint seat, else by the classic rule.
int DiscardPosition(Game& g, int seat);
// Whether a seat that can claim the latest discard does: a classic seat always, a strong seat by
// the strong rule, which may decline a win on a discard when drawing its own is worth more. The
// win check after a kong asks it too, so a declined win stays declined.
bool SeatTakesClaim(Game& g, int seat, ClaimStage stage);
// Whether a seat that can declare a kong on its own turn does, as for claims.
bool SeatTakesOwnKong(Game& g, int seat);
