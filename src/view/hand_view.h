#pragma once
#include "core/table.h"

class Form;

// The player's hand row: a picture per tile, slots beyond the hand hidden.
void RedrawOwnHand(Form& form, const Table& t);
// The three strips of backs cut to the tiles each computer seat holds.
void SizeBackStrips(Form& form, const Table& t);
// The wall picture of the latest ordinary draw.
void HideDrawnWallTile(Form& form, const Table& t);
