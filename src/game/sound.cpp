#include "game/sound.h"

#include "game/game.h"

void PlaySound(Game& g, std::string_view relativePath) {
  if (g.settings.soundOn) g.host.playSound(relativePath);
}
