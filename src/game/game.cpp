/*
 * Takes in the settings and binds the form's handlers once every member exists.
 */
#include "game/game.h"

#include "game/form_handlers.h"

Game::Game(Random& random, Host& host, Settings settings)
    : random(random), host(host), settings(std::move(settings)) {
  BindFormHandlers(form);
}
