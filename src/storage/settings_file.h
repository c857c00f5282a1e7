#pragma once
#include <string>

#include "storage/settings.h"

// Reads "key = value" lines (UTF-8, '#' starts a comment line) over the defaults in s. Unknown
// keys, malformed lines and values out of range are ignored, keeping what s held. False when
// the file cannot be read.
bool LoadSettingsFile(const std::string& path, Settings& s);
