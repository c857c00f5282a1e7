#include "game/game.h"

Game::Game(Random& random, Host& host, Settings settings)
    : random(random), host(host), settings(std::move(settings)) {}
