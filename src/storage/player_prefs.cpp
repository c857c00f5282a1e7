#include "storage/player_prefs.h"

#include <string>

#include "storage/atomic_file.h"
#include "storage/settings_file.h"

void LoadPlayerPrefs(Settings& s) {
  SweepStaleTemporaries(kPlayerPrefsFile);
  Settings read = s;
  if (!LoadSettingsFile(kPlayerPrefsFile, read)) return;
  s.soundOn = read.soundOn;
  s.strongOpponents = read.strongOpponents;
}

bool SavePlayerPrefs(const Settings& s) {
  return WriteFileAtomically(kPlayerPrefsFile, std::string("sound = ") + (s.soundOn ? "1" : "0") + "\nstrongOpponents = " +
                                                   (s.strongOpponents ? "1" : "0") + "\n");
}
