#pragma once

class Game;

// Plays one hand from the first draw to the settlement.
void MaJiangMain(Game& g);
