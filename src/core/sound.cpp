/*
 * Passes a sound's path to the host only while the sound setting is on.
 */
#include "core/sound.h"

#include "core/game.h"

void PlaySound(Game& g, std::string_view relativePath) {
  if (g.settings.soundOn) g.host.playSound(relativePath);
}
