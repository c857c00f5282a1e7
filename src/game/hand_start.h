#pragma once

class Game;

void OnShuffleButtonClicked(Game& g, int index = -1);   // shuffle
void OnDealButtonClicked(Game& g, int index = -1);      // deal, then play the hand
void OnNextHandButtonClicked(Game& g, int index = -1);  // next hand
