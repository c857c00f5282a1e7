#pragma once
#include "view/side_pictures.h"

class Game;

// Both side games add their rewards to the player's total; returns the new total.
double AddReward(Game& g, int reward);
