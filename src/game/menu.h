#pragma once
#include <string>

#include "view/control.h"

// The window's menu and its pages.
void OnMenuButtonClicked(Game& g, int index);
// A right click on the table opens the menu at the pointer (twips, window coordinates).
void OnTableRightClicked(Game& g, double x, double y);
void OnNewGameItemClicked(Game& g, int index);  // asks first; only between hands
void OnNewGameYesClicked(Game& g, int index);
void OnNewGameNoClicked(Game& g, int index);
void OnHelpItemClicked(Game& g, int index);
void OnAboutItemClicked(Game& g, int index);
void OnQuitItemClicked(Game& g, int index);
void OnPageCloseClicked(Game& g, int index);
// Ctrl with a letter: N a new game (asked first), Q quit.
void OnControlKeyDown(Game& g, int keyCode);
// Closes the menu and its pages; false when none was open.
bool CloseMenuAndPages(Game& g);

// Every total back to 8000 and the run's points to 0, saved at once.
void StartNewGame(Game& g);
std::string AboutPageText(const Game& g);
