#pragma once
#include <string_view>

class Game;

// Every sound of the game goes through here, so the player's sound switch silences them all.
void PlaySound(Game& g, std::string_view relativePath);
