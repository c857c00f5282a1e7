#pragma once

class Game;

// The hint key (T, for 提示; H is the win button's) and button act only while the player must
// discard.
inline constexpr int kHintKey = 'T';
void OnHintButtonClicked(Game& g, int index = -1);
void OnHintSearchTick(Game& g);
// Brings the aids on the felt up to date with the hand and what the table waits for.
void RefreshAdvice(Game& g);
