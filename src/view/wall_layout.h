#pragma once

#include <array>

class Form;

// Left of slot i at i, Top at i + 109.
using WallSlotPositions = std::array<double, 218>;

// Screen place of every wall slot: stacks of two around the square, from the bottom right.
void ComputeWallSlotPositions(WallSlotPositions& positions);
// Shows the 56 undealt tiles as backs, picture k for wall slot 52 + k, rotated by the die.
void LayOutWallPictures(Form& form, const WallSlotPositions& positions, int breakDie);
