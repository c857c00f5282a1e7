#pragma once
#include "core/table.h"

class Form;

// Whose turn it is, at a glance: the portrait of the computer seat to act is framed in gold, and
// a line above the player's hand asks for a discard while the table waits for one.
void ShowTurn(Form& form, const Table& t);
