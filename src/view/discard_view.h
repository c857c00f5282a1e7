#pragma once
#include <string_view>

class Game;

void ChuPaiV(Game& g, std::string_view chupaiziv);
void Timer2_Timer(Game& g);
// Ends a running glide with the picture on its own place in the grid.
void FinishGlide(Game& g);
