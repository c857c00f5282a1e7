#pragma once
#include "storage/settings.h"

// The player's own preferences (sound on or off, the table's zoom, classic or strong opponents, the
// language) in "majiang-player.conf" in the working folder, in the same "key = value" form as the installer's
// majiang.conf. They cannot live in that file: it sits in the data folder, which an installed game
// may not write, and it holds the installer's values; nor in majiang.ini, whose fixed lines other
// programs read.
inline constexpr const char* kPlayerPrefsFile = "majiang-player.conf";

// Takes only the player's keys from the file; a missing or damaged file keeps what s held.
void LoadPlayerPrefs(Settings& s);
bool SavePlayerPrefs(const Settings& s);
