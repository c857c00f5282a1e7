#pragma once

class Game;

// Score board beside the seats, drawn-tile marker, the frame of a discard on offer, whose turn it
// is and window band, every 100 ms.
void OnScoreBoardTick(Game& g);
