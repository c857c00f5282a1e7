/*
 * Turns the lines of a settings text file into fields of a Settings. ApplyLine splits a line at
 * its first '=' and looks the name up in the table that Keys builds; the setter stored there
 * checks the value and writes its field only when the check passes. A bad line therefore costs
 * nothing but its own setting, and when a key appears twice the last good value stands.
 */
#include "storage/settings_file.h"

#include <algorithm>
#include <charconv>
#include <filesystem>
#include <functional>
#include <string_view>
#include <type_traits>
#include <vector>

#include "storage/zoom_steps.h"
#include "storage/text_lines.h"

namespace {

constexpr std::size_t kMaxLines = 1000;
// A longer line is cut here and still applied, with what is left of its value.
constexpr std::size_t kMaxLineBytes = 4096;
constexpr std::string_view kUtf8Mark = "\xEF\xBB\xBF";

std::string_view Trim(std::string_view text) {
  const auto first = text.find_first_not_of(" \t");
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

// Control characters would let a value break a request line or header it is sent in.
bool HasControlCharacter(std::string_view text) {
  return std::any_of(text.begin(), text.end(), [](char c) {
    // The cast matters where char is signed: the UTF-8 bytes of Chinese text would be negative
    // there, count as below 0x20 and get the value refused.
    return static_cast<unsigned char>(c) < 0x20 || c == '\x7F';
  });
}

// std::from_chars takes neither leading blanks nor a plus sign, and the whole text must be used
// up, so "", "+5" and "80x" all fail. The caller's value is written only on success.
bool ReadWhole(std::string_view text, long min, long max, long& value) {
  long number = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
  if (error != std::errc() || end != text.data() + text.size()) return false;
  if (number < min || number > max) return false;
  value = number;
  return true;
}

bool IsWebAddress(std::string_view text) {
  return text.starts_with("http://") || text.starts_with("https://");
}

// A page inside the data folder: relative, never climbing out of it.
bool IsPageInsideDataFolder(std::string_view text) {
  const std::filesystem::path page{std::string(text)};
  // POSIX paths take a backslash as part of a name, so the test for ".." below would see "..\x" as
  // one ordinary part.
  if (page.empty() || page.is_absolute() || text.find('\\') != std::string_view::npos) return false;
  return std::none_of(page.begin(), page.end(), [](const auto& part) { return part == ".."; });
}

// Sets the field when the value is good; a bad value leaves it as it was.
using Setter = std::function<void(std::string_view value, Settings& s)>;

// Without a valid function, a value free of control characters is taken, the empty one included.
Setter Text(std::string Settings::*field, bool (*valid)(std::string_view) = nullptr) {
  return [field, valid](std::string_view value, Settings& s) {
    if (HasControlCharacter(value) || (valid != nullptr && !valid(value))) return;
    s.*field = std::string(value);
  };
}

// field returns a reference into the Settings, so one template serves int, long and bool; min and
// max must fit that type, as the cast does not check.
template <typename Field>
Setter Whole(Field field, long min, long max) {
  return [field, min, max](std::string_view value, Settings& s) {
    long number = 0;
    if (ReadWhole(value, min, max, number)) {
      field(s) = static_cast<std::remove_reference_t<decltype(field(s))>>(number);
    }
  };
}

Setter WholeInt(int Settings::*field, long min, long max) {
  return Whole([field](Settings& s) -> int& { return s.*field; }, min, max);
}

Setter SealAddend(std::size_t i, long max) {
  return Whole([i](Settings& s) -> long& { return s.sealAddends[i]; }, 0, max);
}

// Only the steps the settings panel offers: any other size would blur the pictures for nothing.
void ZoomStep(std::string_view value, Settings& s) {
  long percent = 0;
  // The range test comes first so that the cast to int loses nothing; 130 passes it but is no step
  // and is dropped.
  if (ReadWhole(value, kZoomSteps.front(), kZoomSteps.back(), percent) && IsZoomStep(static_cast<int>(percent))) {
    s.zoomPercent = static_cast<int>(percent);
  }
}

bool NonEmptyHost(std::string_view text) {
  return !text.empty() && text.find_first_of(" /") == std::string_view::npos;
}

struct Key {
  std::string_view name;
  Setter set;
};

// Built at the first call and reused for every later line.
const std::vector<Key>& Keys() {
  static const std::vector<Key> keys = {
      {"serverHost", Text(&Settings::serverHost, NonEmptyHost)},
      {"serverPort", WholeInt(&Settings::serverPort, 1, 65535)},
      {"cookieName", Text(&Settings::cookieName)},
      {"cookieValue", Text(&Settings::cookieValue)},
      {"noticeText", Text(&Settings::noticeText)},
      {"baseAddress", Text(&Settings::baseAddress, IsWebAddress)},
      {"localPage", Text(&Settings::localPage, IsPageInsideDataFolder)},
      // Shown in a label sized for three digits.
      {"countdownStart", WholeInt(&Settings::countdownStart, 1, 999)},
      {"countdownRestart", WholeInt(&Settings::countdownRestart, 1, 999)},
      {"showWaits", Whole([](Settings& s) -> bool& { return s.showWaits; }, 0, 1)},
      // Wider addends would overflow the seven-character fields of ordinary totals.
      {"sealAddend1", SealAddend(0, 9999)},
      {"sealAddend2", SealAddend(1, 999999)},
      {"sealAddend3", SealAddend(2, 999999)},
      {"sealAddend4", SealAddend(3, 9999)},
      {"sealAddend5", SealAddend(4, 99)},
      {"sound", Whole([](Settings& s) -> bool& { return s.soundOn; }, 0, 1)},
      {"zoom", ZoomStep},
      {"strongOpponents", Whole([](Settings& s) -> bool& { return s.strongOpponents; }, 0, 1)},
      {"language", [](std::string_view value, Settings& s) {
         if (auto language = LanguageNamed(value)) s.language = language;
       }},
  };
  return keys;
}

void ApplyLine(std::string_view line, Settings& s) {
  line = Trim(line);
  // Only the first '=' splits, so a value may hold more of them, as an address ending in
  // "zhucehao=" does.
  const auto equals = line.find('=');
  // A '#' counts as a comment only at the front; further on it belongs to the value.
  if (line.empty() || line.front() == '#' || equals == std::string_view::npos) return;
  const std::string_view name = Trim(line.substr(0, equals));
  const std::string_view value = Trim(line.substr(equals + 1));
  for (const Key& key : Keys()) {
    if (key.name == name) key.set(value, s);
  }
}

}  // namespace

bool LoadSettingsFile(const std::string& path, Settings& s) {
  TextLines file = ReadTextLines(path, kMaxLines, kMaxLineBytes);
  if (file.outcome != FileRead::Read) return false;
  std::vector<std::string>& lines = file.lines;
  // Left in place, the mark would become part of the first key's name, which would then match
  // nothing.
  if (!lines.empty() && lines[0].starts_with(kUtf8Mark)) lines[0].erase(0, kUtf8Mark.size());
  for (const std::string& line : lines) ApplyLine(line, s);
  return true;
}
