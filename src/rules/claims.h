#pragma once

class Game;

// Pongs of the latest discard by the computer seats, in chains, then the offer to seat 0.
void ClaimPongs(Game& g);
// Exposed kong of the latest discard by computer seat f.
void DeclareExposedKong(Game& g, int f);
