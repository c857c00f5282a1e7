/*
 * Loads and saves the player's few preferences as text lines, writing through the atomic file
 * replacement and sweeping its leftovers before a load.
 */
#include "storage/player_prefs.h"

#include <string>

#include "storage/atomic_file.h"
#include "storage/settings_file.h"

void LoadPlayerPrefs(Settings& s) {
  SweepStaleTemporaries(kPlayerPrefsFile);
  // Reading into a copy keeps s whole if the load fails, and drops any other settings the file may
  // name.
  Settings read = s;
  if (!LoadSettingsFile(kPlayerPrefsFile, read)) return;
  s.soundOn = read.soundOn;
  s.zoomPercent = read.zoomPercent;
  s.strongOpponents = read.strongOpponents;
  s.language = read.language;
}

bool SavePlayerPrefs(const Settings& s) {
  std::string text = std::string("sound = ") + (s.soundOn ? "1" : "0") + "\n" + "zoom = " + std::to_string(s.zoomPercent) +
                     "\n" + "strongOpponents = " + (s.strongOpponents ? "1" : "0") + "\n";
  // An unset language writes no line.
  if (s.language) text += std::string("language = ") + NameOf(*s.language) + "\n";
  return WriteFileAtomically(kPlayerPrefsFile, text);
}
