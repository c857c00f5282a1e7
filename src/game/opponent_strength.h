#pragma once

class Game;

// The switch between classic and strong computer seats. It acts on the next choice any seat
// makes and is remembered at once with the player's other preferences.
void ShowOpponentStrength(Game& g);
void OnStrengthButtonClicked(Game& g, int index = -1);
