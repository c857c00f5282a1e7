#include "game/side_shared.h"

#include "game/game.h"

double AddReward(Game& g, int reward) { return static_cast<double>(g.table.Totals[0] += reward); }
