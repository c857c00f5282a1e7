#pragma once

class Game;

// Key presses on the main window, with the classic key codes (Space 32, arrows 37..40, "1" 49).
void OnKeyDown(Game& g, int keyCode);
