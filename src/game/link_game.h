#pragma once

class Game;

// The link-match game: deal, picks, path test and countdown.
inline constexpr const char* kLinkChooseTile = "提示：选择牌";

void OnLinkStartButtonClicked(Game& g, int index);  // start: deals a new game at any time
void OnLinkTileClicked(Game& g, int Index);         // first or second pick
void OnLinkCountdownTick(Game& g);  // countdown
void OnLinkPathTick(Game& g);       // a taken pair's path goes once the player has seen it
inline constexpr int kLinkPathMs = 600;
// H on the panel or its hint button: draws the path of a pair that can be taken, for
// kLinkHintSeconds of the countdown.
inline constexpr int kLinkHintSeconds = 10;
void OnLinkHintClicked(Game& g, int index = -1);
