#pragma once

class Game;
struct LinkState;

// The link-match game: deal, picks, path test and countdown.
inline constexpr const char* kLinkChooseTile = "提示：选择牌";

void OnLinkStartButtonClicked(Game& g, int index);  // start: deals a new game at any time
void OnLinkTileClicked(Game& g, int Index);         // first or second pick
// 2 when tiles x1 and x2 can be joined by at most three straight segments through empty cells
// (turn points left in TurnFirst, TurnSecond), else 0. Codes are not compared; the board is not changed.
int IsLine(LinkState& s, int x1, int x2);
void OnLinkCountdownTick(Game& g);  // countdown
void OnLinkPathTick(Game& g);       // a taken pair's path goes once the player has seen it
inline constexpr int kLinkPathMs = 600;
// H on the panel or its hint button: draws the path of a pair that can be taken, for
// kLinkHintSeconds of the countdown.
inline constexpr int kLinkHintSeconds = 10;
void OnLinkHintClicked(Game& g, int index = -1);
// Two tile indices that can be taken as a pair now, or {-1, -1} when none can.
struct LinkPair {
  int first = -1, second = -1;
};
LinkPair FindLinkPair(LinkState& s);
