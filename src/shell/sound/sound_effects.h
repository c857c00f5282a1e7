#pragma once
#include <QHash>
#include <QObject>

#include "shell/sound_player.h"

class QSoundEffect;

// One effect per file, made on its first play and kept, so a repeated sound starts at once.
class SoundEffects final : public QObject, public SoundPlayer {
 public:
  explicit SoundEffects(QObject* parent) : QObject(parent) {}
  void play(const QString& path) override;

 private:
  QHash<QString, QSoundEffect*> effects_;  // children of this
};

class SoundEffectsFactory final : public QObject, public SoundPlayerFactory {
  Q_OBJECT
  Q_PLUGIN_METADATA(IID SoundPlayerFactory_iid)
  Q_INTERFACES(SoundPlayerFactory)

 public:
  SoundPlayer* create(QObject* parent) override { return new SoundEffects(parent); }
};
