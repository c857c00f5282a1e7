#pragma once
#include <string_view>

#include "core/table.h"

class Form;

// Meld pictures of a seat, once the table has recorded the meld.
void ShowPongMeld(Form& form, const Table& t, int seat);
void ShowExposedKongMeld(Form& form, const Table& t, int seat);
void ShowConcealedKongMeld(Form& form, const Table& t, int seat, std::string_view kongTile);
void ShowAddedKongMeld(Form& form, const Table& t, int seat, std::string_view kongTile);
// Every seat's melds at once, as for a table taken up again mid-hand.
void ShowAllMelds(Form& form, const Table& t);
