#pragma once
#include <string_view>

class Game;

// Start-up of the main window, in its fixed order.
void OnWindowLoad(Game& g);
// The number of the first four digits of the identifier (0 without digits).
int InstallNumberOf(std::string_view installId);
