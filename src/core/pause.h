#pragma once

class Game;

// The paced pause between moves: 20 slices of the speed setting, events let through around each.
void Wait2(Game& g);
int SpeedSetting(const Game& g);
