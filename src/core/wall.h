#pragma once
#include <array>

#include "core/inline_string.h"

class Random;
struct Table;

// The 108 tiles in code order, four times each suit's nine kinds.
std::array<TileCode, 108> FreshTileSet();
// Shuffles a fresh tile set into wall slots 0..107; slot 108 is left alone.
void ShuffleWall(Table& t, Random& random);
void ShuffleTiles(std::array<TileCode, 108>& out, Random& random);
// The table's two draws: a seat, 0 if r <= 0.25, 1 if r <= 0.5, 2 if r <= 0.75, else 3; and the
// die that breaks the wall open, 1 if r <= 0.15, 2 if r <= 0.3, ... 6 above 0.75.
int SeatFromDraw(float r);
int BreakDieFromDraw(float r);
