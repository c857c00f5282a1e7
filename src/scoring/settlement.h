#pragma once
#include <array>
#include <string_view>

class Game;

// Ends the hand: values in units of 50 points per seat, summing to zero.
void SettleHand(Game& g, int units0, int units1, int units2, int units3);
void ShowWinningHand(Game& g, std::string_view winningHand);

// The game's one scoring rule, K being the winner's kong count: a self-draw gives the winner
// 6 + 3K and takes 2 + K from each other seat; a win on a discard moves 1 + K from the
// discarder to the winner; a drawn hand moves nothing.
void SettleSelfDraw(Game& g, int winner);
void SettleDiscardWin(Game& g, int winner, int discarder);
void SettleDrawnHand(Game& g);
// The values of the last settlement, as recorded in its hidden boxes.
std::array<int, 4> HandResultValues(const Game& g);
