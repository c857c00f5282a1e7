#pragma once

class Game;

// The human player's controls: hand tiles and the four claim buttons.
void OnHandTileClicked(Game& g, int n);
void OnHandTileMouseMove(Game& g, int n, double x, double y);
void OnPongButtonClicked(Game& g, int index = -1);  // pong
void OnKongButtonClicked(Game& g, int index = -1);  // kong
void OnPassButtonClicked(Game& g, int index = -1);  // pass
void OnWinButtonClicked(Game& g, int index = -1);   // win
// Waits until the player has answered: waiting hand and no claim button enabled, or hand over.
void WaitForPlayerAnswer(Game& g);
