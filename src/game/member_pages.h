#pragma once
#include <string>

#include "core/language.h"

class Game;

// Start-up: the browser on the local page and the countdown at its first value.
void ShowLocalPage(Game& g);

void OnPageCountdownTick(Game& g);                   // countdown to the score page
void OnPageSwitchButtonClicked(Game& g, int index);  // switch between the local page and the score page
void OnSignUpButtonClicked(Game& g, int index);      // sign up with the member boxes

// The page addresses, built from the boxes as they are now. The local page's is its absolute
// path, written as it is, in the shown language or the one given; the shell makes the file
// address from it.
std::string LocalPageAddress(const Game& g);
std::string LocalPageAddress(const Game& g, Language language);
// After the language changes: the local page, if shown, in the new one.
void LocalPageFollowsLanguage(Game& g);
std::string ScoreAddress(const Game& g);
std::string SignUpAddress(const Game& g);
