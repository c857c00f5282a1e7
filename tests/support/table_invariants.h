#pragma once
#include <string>

class Game;

// Each returns what is wrong with the table, or an empty text when all is well.

// No tile is ever handed out twice: per kind, the hands, the undrawn wall and three tiles per
// meld never exceed four.
std::string TileHeldTwice(const Game& g);
// Every hand holds 13 or 14 tiles less three per meld.
std::string HandSizeAgainstMelds(const Game& g);
// At most one seat holds a tile too many: two seats due to discard means a turn passed too early.
std::string TwoSeatsDueToDiscard(const Game& g);
// The settled hand really won: the winner's hand wins by self-draw, or with the latest discard
// thrown by the seat that pays; the values sum to zero.
std::string SettlementOfALosingHand(const Game& g);
