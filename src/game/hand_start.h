#pragma once

class Form;
class Game;

void OnShuffleButtonClicked(Game& g, int index = -1);   // shuffle
void OnDealButtonClicked(Game& g, int index = -1);      // deal, then play the hand
void OnNextHandButtonClicked(Game& g, int index = -1);  // next hand

// The last settlement taken off the felt: its frame, remarks and winning row, the player's melds.
void ClearSettlement(Form& f);
// The felt as the window first shows it, before any deal: the closed walls, the hand row's backs
// and the computer seats' strips of backs, nothing dealt.
void ShowStartScreen(Form& f);
// The table as a deal leaves it: the wall broken open, the hands and backs in place, the marker at
// the starting seat.
void ShowDealtTable(Game& g);
