#pragma once
#include <string_view>

class Game;

void ShowDiscard(Game& g, std::string_view discardValue);
void OnDiscardGlideTick(Game& g);
// Ends a running glide with the picture on its own place in the grid.
void FinishGlide(Game& g);
