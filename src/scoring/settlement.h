#pragma once
#include "core/table.h"

// The game's one scoring rule, K being the winner's kong count: a self-draw gives the winner
// 6 + 3K and takes 2 + K from each other seat; a win on a discard moves 1 + K from the
// discarder to the winner; a drawn hand moves nothing.
Settlement SelfDrawSettlement(int winner, int winnerKongs);
Settlement DiscardWinSettlement(int winner, int discarder, int winnerKongs);

// A self-draw gives the winner at least six units; a win on a discard less.
inline constexpr int kSelfDrawMinimum = 6;
bool IsSelfDrawn(const Settlement& s);
bool HasWinner(const Settlement& s);

// The seat that starts the next hand: the payer of a win on a discard, two after a self-drawn
// winner, the seat drawn by `randomSeat` after a drawn hand.
int NextStartingSeat(const Settlement& last, int randomSeat);
