#pragma once

class Game;

// The win check of all four seats after a kong's replacement draw.
void CheckWinsAfterKong(Game& g);
