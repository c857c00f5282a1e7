#pragma once

class Game;

// 1 when seat f can declare a concealed or added kong on its own turn.
int CanDeclareOwnKong(const Game& g, int f);
// A computer seat's kong on its own turn, with its replacement draw, win check and discard.
void DeclareOwnKong(Game& g, int f);
// A kong counted for seat f: its kong count and the work counter.
void CountKong(Game& g, int f);
