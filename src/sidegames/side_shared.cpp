/*
 * Parses the total from score cell 4's caption on each call and keeps no copy.
 */
#include "sidegames/side_shared.h"

#include "core/game.h"
#include "core/numbers.h"

double HumanTotal(const Game& g) { return ParseLeadingNumber(g.form.scoreCells[4].Caption); }
