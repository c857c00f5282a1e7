#pragma once

class Game;

// Score board beside the seats, drawn-tile marker, whose turn it is and window band, every 100 ms.
void OnScoreBoardTick(Game& g);
