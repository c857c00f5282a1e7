/*
 * Plays each sound file through a QSoundEffect of its own.
 */
#include "shell/sound/sound_effects.h"

#include <QSoundEffect>
#include <QUrl>

void SoundEffects::play(const QString& path) {
  // A new path gets a null entry here, filled through the reference.
  QSoundEffect*& effect = effects_[path];
  if (effect == nullptr) {
    effect = new QSoundEffect(this);
    effect->setSource(QUrl::fromLocalFile(path));
  }
  effect->play();
}
