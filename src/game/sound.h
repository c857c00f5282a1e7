#pragma once
#include <string_view>

class Game;

// Every sound of the game goes through here, so the player's sound switch silences them all.
void PlaySound(Game& g, std::string_view relativePath);

// The switch's caption as the player's choice stands.
void ShowSoundSwitch(Game& g);
void ToggleSound(Game& g);  // the M key and the sound switch; remembered at once
void OnSoundButtonClicked(Game& g, int index);
