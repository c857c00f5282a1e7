#pragma once
#include <optional>

#include "core/language.h"

class Game;

// Start-up, after the player's file is read: the command line's language, else the player's
// choice, else the desktop's.
void ChooseStartLanguage(Game& g, std::optional<Language> asked, Language desktops);
// The switch on the settings page shows the other language and, clicked, turns the window to it
// and remembers that as the player's choice.
void ShowLanguageSwitch(Game& g);
void LanguageButtonClick(Game& g, int index);
