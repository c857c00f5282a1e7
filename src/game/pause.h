#pragma once
#include <cstdint>

class Game;
struct Timer;

// Who stopped the table: the player's key or the window going to the task bar.
enum class PauseCause : std::uint8_t { None, Player, Minimized };

int SpeedSetting(const Game& g);

bool TablePaused(const Game& g);
void PauseTable(Game& g, PauseCause cause);
void ResumeTable(Game& g);
void TogglePause(Game& g);  // the pause key
// The window went to the task bar or came back; coming back ends only the pause that going
// away made, so a pause the player chose outlasts a trip to the task bar.
void WindowMinimizedChanged(Game& g, bool minimized);
// The table's timers and the side games' countdowns do not run while the table is paused.
bool HeldByPause(const Game& g, const Timer& t);
