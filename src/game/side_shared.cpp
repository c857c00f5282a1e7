/*
 * Adds a reward in place to seat 0's total on g.ownTable().
 */
#include "game/side_shared.h"

#include "game/game.h"

double AddReward(Game& g, int reward) { return static_cast<double>(g.ownTable().Totals[0] += reward); }
