#pragma once

class Game;

// The paced pause between moves: 20 times the speed setting in milliseconds, events let through.
void Wait2(Game& g);
int SpeedSetting(const Game& g);
