// The replay itself, and the checks' report as a test failure; tests/fuzz/corpus_replay.h says why.
#include "corpus_replay.h"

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
    // Bytes from 0x80 up pass unchanged, so non-English text stays readable; a line feed is shown
    // as \x0A.
    if (byte >= 0x20 && byte != 0x7F) {
      shown += c;
      continue;
    }
    // Backslash, x, two hex digits and the closing null.
    char escape[5];
    std::snprintf(escape, sizeof escape, "\\x%02X", byte);
    shown += escape;
  }
  // Does not stop the test, so the remaining checks and inputs still run.
  ADD_FAILURE() << what << "\n  with: " << shown;
}

namespace {
// A missing directory sets the error code and gives an empty list, which the test reports as a
// failure. Sorting gives a fixed order, since directory order is unspecified.
std::vector<std::filesystem::path> CorpusOf(const FuzzTarget& target) {
  std::vector<std::filesystem::path> files;
  std::error_code error;
  for (const auto& entry : std::filesystem::directory_iterator(std::filesystem::path(MAJIANG_FUZZ_CORPUS) / target.name, error)) {
    if (entry.is_regular_file()) files.push_back(entry.path());
  }
  std::sort(files.begin(), files.end());
  return files;
}

std::string ReadAll(const std::filesystem::path& file) {
  // Binary mode keeps line ends and other bytes exactly as stored.
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}
}  // namespace

TEST_P(CorpusReplay, EveryKeptInputPassesItsChecks) {
  const std::vector<std::filesystem::path> files = CorpusOf(GetParam());
  ASSERT_FALSE(files.empty()) << "no corpus at " << MAJIANG_FUZZ_CORPUS << "/" << GetParam().name;
  for (const auto& file : files) {
    // Adds the file's name to any failure, since FuzzCheck does not know which input is running.
    SCOPED_TRACE(file.filename().string());
    const std::string bytes = ReadAll(file);
    GetParam().run(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size());
  }
}
