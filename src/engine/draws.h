#pragma once

struct TablePlay;

// Wall slots of the replacement draws, indexed by the replacement draw number from 1.
inline constexpr int ReplacementSlots[11] = {0, 106, 107, 104, 105, 102, 103, 100, 101, 98, 99};
// The slot of any replacement draw: the list, then the same pattern further inward (96, 97, ...).
int ReplacementSlot(int kongDraw);

void DrawTile(TablePlay& p, int seat);             // ordinary draw
void DrawReplacementTile(TablePlay& p, int seat);  // replacement draw after a kong
