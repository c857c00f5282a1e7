// Any bytes as "majiang.conf": every setting keeps its default or takes a value that is safe
// where it goes (request lines, labels, the seal's fields, the data folder), and reading the
// same file again changes nothing.
#include <algorithm>
#include <filesystem>
#include <string>
#include <tuple>

#include "storage/settings.h"
#include "fuzz_targets.h"
#include "storage/settings_file.h"
#include "support/temp_work_dir.h"
#include "text_checks.h"

namespace {
// Ties references to the members, so two Settings compare member by member without copying. The
// tuple is usable only while s lives, and a setting left out of this list would drop out of the
// second-load comparison.
auto Fields(const Settings& s) {
  return std::tie(s.dataDir, s.serverHost, s.serverPort, s.cookieName, s.cookieValue, s.noticeText, s.baseAddress,
                  s.localPage, s.countdownStart, s.countdownRestart, s.sealAddends);
}

bool InRange(long value, long min, long max) { return value >= min && value <= max; }

// Covers every text setting in the tie above except the data folder, which the target compares
// with its default instead.
void CheckTexts(const Settings& s) {
  for (const std::string* text : {&s.serverHost, &s.cookieName, &s.cookieValue, &s.noticeText, &s.baseAddress,
                                  &s.localPage}) {
    // The cast matters where char is signed: a byte such as 0xE5 would otherwise be negative,
    // count as below 0x20 and fail a notice in Chinese.
    const bool plain = std::none_of(text->begin(), text->end(), [](char c) {
      return static_cast<unsigned char>(c) < 0x20 || c == 0x7F;
    });
    FuzzCheck(plain, "no setting can break the request line or header it is sent in", *text);
  }
  FuzzCheck(!s.serverHost.empty() && s.serverHost.find_first_of(" /") == std::string::npos,
            "the server is a bare host name", s.serverHost);
  FuzzCheck(s.baseAddress.starts_with("http://") || s.baseAddress.starts_with("https://"),
            "the member pages are a web address", s.baseAddress);
  const std::filesystem::path page(s.localPage);
  bool climbs = false;
  // Compares whole path components, so "a..b/x" passes while "a/../x" counts as climbing.
  for (const auto& part : page) climbs = climbs || part == "..";
  // The backslash is looked for in the text itself, because a POSIX path treats it as an ordinary
  // character and would keep "..\x" as one component.
  FuzzCheck(!s.localPage.empty() && page.is_relative() && !climbs && s.localPage.find('\\') == std::string::npos,
            "the local page stays inside the data folder", s.localPage);
}

void CheckNumbers(const Settings& s) {
  FuzzCheck(InRange(s.serverPort, 1, 65535), "the port is a TCP port", std::to_string(s.serverPort));
  FuzzCheck(InRange(s.countdownStart, 1, 999) && InRange(s.countdownRestart, 1, 999),
            "the countdowns fit their three-digit label");
  // Upper bounds matched to sealAddends by position, so this needs an entry for each addend, in
  // the same order.
  const long widest[] = {9999, 999999, 999999, 9999, 99};
  for (std::size_t i = 0; i < s.sealAddends.size(); ++i) {
    FuzzCheck(InRange(s.sealAddends[i], 0, widest[i]), "a seal addend keeps its digits",
              std::to_string(s.sealAddends[i]));
  }
}
}  // namespace

int FuzzSettingsFile(const std::uint8_t* data, std::size_t size) {
  const TempWorkDir dir;
  WriteWholeFile("majiang.conf", AsText(data, size));
  Settings settings;
  // Even an input of no bytes leaves a file to open, so loading has to succeed whatever the
  // content.
  FuzzCheck(LoadSettingsFile("majiang.conf", settings), "a readable settings file is read");
  FuzzCheck(settings.dataDir == Settings{}.dataDir, "the file cannot move the data folder", settings.dataDir);
  CheckTexts(settings);
  CheckNumbers(settings);
  // Starts from the values just loaded, not from defaults, so a setting that builds on its
  // previous value during loading would show up as a difference.
  Settings again = settings;
  LoadSettingsFile("majiang.conf", again);
  FuzzCheck(Fields(again) == Fields(settings), "reading the same file twice gives the same settings");
  return 0;
}
