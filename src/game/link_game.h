#pragma once

#include "view/link_form.h"

class Game;

// The link-match game: deal, picks, path test and countdown.
void OnLinkStartButtonClicked(Game& g, int index);  // start: deals a new game at any time
void OnLinkTileClicked(Game& g, int Index);         // first or second pick
void OnLinkCountdownTick(Game& g);  // countdown
void OnLinkPathTick(Game& g);       // a taken pair's path goes once the player has seen it
// H on the panel or its hint button: draws the path of a pair that can be taken, for
// kLinkHintSeconds of the countdown.
inline constexpr int kLinkHintSeconds = 10;
void OnLinkHintClicked(Game& g, int index = -1);
