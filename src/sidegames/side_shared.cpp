#include "sidegames/side_shared.h"

#include "core/game.h"
#include "core/numbers.h"

double HumanTotal(const Game& g) { return ValNum(g.form.Label20[4].Caption); }
