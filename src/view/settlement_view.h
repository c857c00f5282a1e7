#pragma once
#include <string_view>

#include "core/table.h"

class Form;

// The settlement on the felt: remarks, the winning hand and deciding tile, the points moved, the
// computer hands face up, and every table button locked until the next hand.
void ShowSettlement(Form& form, const Table& t);
void ShowWinningHand(Form& form, std::string_view winningHand);
// The sound that announces the settlement, or none for a drawn hand.
std::string_view SettlementSound(const Settlement& s);
