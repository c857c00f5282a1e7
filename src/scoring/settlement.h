#pragma once
#include <string_view>

class Game;

// Ends the hand: values in units of 50 points per seat, summing to zero.
void JieShuPai(Game& g, int F0, int F1, int F2, int F3);
void JieV(Game& g, std::string_view FangS);
