#pragma once

class Game;

// 1 if r <= 0.15, 2 if r <= 0.3, ... 6 above 0.75: turns the wall picture around the table.
int BreakDieFromDraw(float r);
// Screen place of every wall slot: stacks of two around the square, from the bottom right.
void ComputeWallSlotPositions(Game& g);
// Shows the 56 undealt tiles as backs, picture k for wall slot 52 + k, rotated by the die.
void LayOutWallPictures(Game& g, int breakDie);
