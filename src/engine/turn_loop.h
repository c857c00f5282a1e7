#pragma once

class Game;

// Plays one hand from the first draw to the settlement.
void PlayHand(Game& g);
