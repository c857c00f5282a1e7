#include "engine/hand_start.h"

#include "core/game.h"

void Command2_Click(Game&, int) {}
void Command3_Click(Game&, int) {}
void Command8_Click(Game&, int) {}
