#pragma once

class Game;

// The player's controls: hand tiles and the four claim buttons. Nothing acts while the table is
// paused; the table itself refuses what it does not wait for.
void OnHandTileClicked(Game& g, int n);
void OnHandTileMouseMove(Game& g, int n, double x, double y);
void OnPongButtonClicked(Game& g, int index = -1);
void OnKongButtonClicked(Game& g, int index = -1);
void OnPassButtonClicked(Game& g, int index = -1);
void OnWinButtonClicked(Game& g, int index = -1);
// The Form's clocks of the table: the hand row redrawn, the latest discard's glide.
void OnHandRedrawTick(Game& g);
void OnDiscardGlideTick(Game& g);
