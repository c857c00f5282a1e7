#pragma once
#include <string_view>

class Game;

// 1 when the sorted hand string splits the game's way into a pair and groups of three, else 0.
int HuPaiF(std::string_view Ps);

// HuPaiF counted in the game's work counters; use it wherever a game is at hand.
int CountedHuPaiF(Game& g, std::string_view Ps);

// False when no tile of the hand is within two ranks of the tile (or equal to it): the tile
// then fits in no pair, triplet or run, and HuPaiF of the hand with it is 0 for certain.
bool MayCompleteWith(std::string_view hand, std::string_view tile);
