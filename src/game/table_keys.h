#pragma once

class Game;
struct TableForm;

// Classic key codes the game reads beyond the puzzle's.
inline constexpr int kKeyEnter = 13;
inline constexpr int kKeyPause = 19;
inline constexpr int kKeyEscape = 27;
inline constexpr int kKeyLeft = 37;
inline constexpr int kKeyRight = 39;
inline constexpr int kKeyF2 = 113;
inline constexpr int kKeyF3 = 114;

// A key on the table: each runs the handler of the click it stands for, and only when that
// control is on screen and enabled, as a click could only reach it then. False for keys the
// table does not read.
bool TableKeyDown(Game& g, int keyCode);
void ShowKeysInToolTips(TableForm& f);
