#pragma once
#include <QObject>
#include <QString>
#include <QtPlugin>

// The multimedia back end lives in a plugin that the shell loads on the first sound, so starting
// the game never pays for the audio libraries.
class SoundPlayer {
 public:
  virtual ~SoundPlayer() = default;
  // Plays the file at path; a file played again reuses what was loaded for it.
  virtual void play(const QString& path) = 0;
};

class SoundPlayerFactory {
 public:
  virtual ~SoundPlayerFactory() = default;
  // The player is a child of parent; the returned pointer stays valid as long as it.
  virtual SoundPlayer* create(QObject* parent) = 0;
};

#define SoundPlayerFactory_iid "net.majiang-table.SoundPlayerFactory/1.0"
Q_DECLARE_INTERFACE(SoundPlayerFactory, SoundPlayerFactory_iid)
