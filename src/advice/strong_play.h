#pragma once

class Game;

// Position (from 1) in the seat's sorted hand of the tile the play-outs advise giving up; the
// seed is drawn from the game's generator, so one self-play seed plays alike every time.
int StrongDiscardPosition(Game& g, int seat);
// The seat's discard position: by play-outs for a strong seat, else by the classic rule.
int DiscardPosition(Game& g, int seat);
