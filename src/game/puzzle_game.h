#pragma once

class Game;

// The sliding puzzle on its panel: deal, slides, picture sets, win tests and clock.
void PuzzleStart(Game& g);        // Space: deal, show, start the clock
void PuzzleKey(Game& g, int keyCode);  // an arrow slides a tile, 1..3 switch the picture set
// A click on a tile beside the gap slides it in, as its arrow key would; other clicks do nothing.
void OnPuzzleCellClicked(Game& g, int n);
void PuzzleWinTests(Game& g);     // after every key while a game is on and the exit cell is empty
void OnPuzzleClockTick(Game& g);  // clock
// The tile set on show: 0 bamboo, 1 dots, 2 characters.
int PuzzleTileSet(const Game& g);
