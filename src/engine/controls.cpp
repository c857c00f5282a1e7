#include "engine/controls.h"

#include "core/game.h"

void Picture8_Click(Game&, int) {}
void Picture8_MouseMove(Game&, int, double, double) {}
void Command4_Click(Game&, int) {}
void Command5_Click(Game&, int) {}
void Command6_Click(Game&, int) {}
void Command7_Click(Game&, int) {}
void WaitN(Game&) {}
