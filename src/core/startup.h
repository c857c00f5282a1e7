#pragma once
#include <string_view>

class Game;

// Start-up of the main window, in its fixed order.
void OnWindowLoad(Game& g);
// 0 if r <= 0.25, 1 if r <= 0.5, 2 if r <= 0.75, else 3.
int SeatFromDraw(float r);
// The number of the first four digits of the identifier (0 without digits).
int InstallNumberOf(std::string_view installId);
