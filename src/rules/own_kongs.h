#pragma once

class Game;

// 1 when seat f can declare a concealed or added kong on its own turn.
int IfGangPai1(const Game& g, int f);
// A computer seat's kong on its own turn, with its replacement draw, win check and discard.
void GangPai1(Game& g, int f);
