#pragma once
#include <string_view>

class Random;
class SeatHand;

// Position (from 1) of the tile a computer seat gives up from its sorted hand.
int ChooseDiscard(std::string_view sortedHand, Random& random);
// The same choice, read from the counts kept beside an ordered hand.
int ChooseDiscard(const SeatHand& hand, Random& random);
