// Every input kept in fuzz/corpus runs through its fuzz target's checks in every test run, so an
// input that once broke a check keeps guarding the fix, without clang or libFuzzer.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "fuzz_targets.h"

// Detail texts come from arbitrary inputs: control bytes are shown as escapes.
void FuzzCheck(bool holds, std::string_view what, std::string_view detail) {
  if (holds) return;
  std::string shown;
  for (const char c : detail) {
    const auto byte = static_cast<unsigned char>(c);
    if (byte >= 0x20 && byte != 0x7F) {
      shown += c;
      continue;
    }
    char escape[5];
    std::snprintf(escape, sizeof escape, "\\x%02X", byte);
    shown += escape;
  }
  ADD_FAILURE() << what << "\n  with: " << shown;
}

namespace {
struct Target {
  const char* name;
  int (*run)(const std::uint8_t*, std::size_t);
};

void PrintTo(const Target& target, std::ostream* out) { *out << target.name; }

std::vector<std::filesystem::path> CorpusOf(const Target& target) {
  std::vector<std::filesystem::path> files;
  std::error_code error;
  for (const auto& entry : std::filesystem::directory_iterator(std::filesystem::path(MAJIANG_FUZZ_CORPUS) / target.name, error)) {
    if (entry.is_regular_file()) files.push_back(entry.path());
  }
  std::sort(files.begin(), files.end());
  return files;
}

std::string ReadAll(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

class CorpusReplay : public ::testing::TestWithParam<Target> {};

TEST_P(CorpusReplay, EveryKeptInputPassesItsChecks) {
  const std::vector<std::filesystem::path> files = CorpusOf(GetParam());
  ASSERT_FALSE(files.empty()) << "no corpus at " << MAJIANG_FUZZ_CORPUS << "/" << GetParam().name;
  for (const auto& file : files) {
    SCOPED_TRACE(file.filename().string());
    const std::string bytes = ReadAll(file);
    GetParam().run(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size());
  }
}

INSTANTIATE_TEST_SUITE_P(Targets, CorpusReplay,
                         ::testing::Values(Target{"score_file", FuzzScoreFile}, Target{"settings_file", FuzzSettingsFile},
                                           Target{"ticker_reply", FuzzTickerReply},
                                           Target{"percent_encoding", FuzzPercentEncoding},
                                           Target{"command_line", FuzzCommandLine}, Target{"win_test", FuzzWinTest}),
                         [](const auto& info) { return std::string(info.param.name); });
}  // namespace
