/*
 * Makes sound players from a plugin that is located and loaded on the first request, with load
 * warnings sent to standard error.
 */
#include "shell/sound/sound_loader.h"

#include <QCoreApplication>
#include <iostream>

#include "shell/file_places.h"
#include "shell/plugin_loading.h"
#include "shell/sound_player.h"

SoundPlayerFactory* LoadSoundPlugin(const QString& path, std::ostream& warnings) {
  return LoadPlugin<SoundPlayerFactory>(path, "sound", "the game plays no sounds", warnings);
}

SoundPlayer* LoadSoundPlayer(QObject* parent) {
  // A null factory is kept as well, so after a failed load later calls return nullptr without
  // trying again.
  static SoundPlayerFactory* const factory = [] {
    const auto plugin = PluginFolder(QCoreApplication::applicationDirPath().toStdString()) / "majiang_sound";
    return LoadSoundPlugin(QString::fromStdString(plugin.string()), std::cerr);
  }();
  return factory == nullptr ? nullptr : factory->create(parent);
}
