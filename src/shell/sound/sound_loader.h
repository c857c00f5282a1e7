#pragma once
#include <iosfwd>

class QObject;
class QString;
class SoundPlayer;
class SoundPlayerFactory;

// Loads the sound plugin (beside the executable, or from its installed folder) and makes a player
// that is a child of parent; nullptr when the plugin is missing or does not load. The plugin is
// loaded at most once per process.
SoundPlayer* LoadSoundPlayer(QObject* parent);

// The plugin at path (without its suffix), or nullptr and one warning line when it is missing or
// does not load.
SoundPlayerFactory* LoadSoundPlugin(const QString& path, std::ostream& warnings);
