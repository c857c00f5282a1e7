#pragma once
#include <array>

#include "core/inline_string.h"

class Game;
class Random;

// The 108 tiles in code order, four times each suit's nine kinds.
std::array<TileCode, 108> FreshTileSet();
// Shuffles a fresh tile set into wall slots 0..107; slot 108 is left alone.
void ShuffleWall(Game& g);
void ShuffleTiles(std::array<TileCode, 108>& out, Random& random);
