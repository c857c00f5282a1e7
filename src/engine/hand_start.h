#pragma once

class Game;

void Command2_Click(Game& g, int index = -1);  // shuffle
void Command3_Click(Game& g, int index = -1);  // deal, then play the hand
void Command8_Click(Game& g, int index = -1);  // next hand
