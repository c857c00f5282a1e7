#pragma once

class Game;

// The human player's controls: hand tiles and the four claim buttons.
void Picture8_Click(Game& g, int n);
void Picture8_MouseMove(Game& g, int n, double x, double y);
void Command4_Click(Game& g, int index = -1);  // pong
void Command5_Click(Game& g, int index = -1);  // kong
void Command6_Click(Game& g, int index = -1);  // pass
void Command7_Click(Game& g, int index = -1);  // win
// Waits until the player has answered: waiting hand and no claim button enabled, or hand over.
void WaitN(Game& g);
