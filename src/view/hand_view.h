#pragma once

class Game;

// Hand view refresh: the human hand, the three back strips and the wall picture of the last draw.
void OnHandRedrawTick(Game& g);
// The player's hand row alone: a picture per tile, slots beyond the hand hidden.
void RedrawOwnHand(Game& g);
void HideDrawnWallTile(Game& g);
