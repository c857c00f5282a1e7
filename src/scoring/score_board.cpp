#include "scoring/score_board.h"

#include "core/game.h"

void Timer4_Timer(Game&) {}
