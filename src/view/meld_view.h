#pragma once
#include <string_view>

class Game;

// Meld pictures of a seat; the caller has recorded the meld before the call.
void ShowPongMeld(Game& g, int seat);
void ShowExposedKongMeld(Game& g, int seat);
void ShowConcealedKongMeld(Game& g, int seat, std::string_view kongTile);
void ShowAddedKongMeld(Game& g, int seat, std::string_view kongTile);
