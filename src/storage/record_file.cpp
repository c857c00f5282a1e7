/*
 * Turns the player's record into text and back, and keeps it in a file. Saving writes a header,
 * one line per named count and one per day, and replaces the file atomically. Loading reads the
 * file with a size limit, parses it strictly line by line and then checks the counts against each
 * other. One bad line or contradiction rejects the whole record, and the file is then renamed
 * aside.
 */
#include "storage/record_file.h"

#include <charconv>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <vector>

#include "storage/atomic_file.h"

namespace {
constexpr std::string_view kHeader = "majiang record 1";
constexpr std::size_t kMaxBytes = 16 * 1024;

struct Field {
  std::string_view name;
  long PlayerRecord::*value;
};
// This table drives both writing and reading, so a count added here is saved and parsed without
// further code. Renaming an entry makes existing files with the old name fail to parse.
constexpr Field kFields[] = {
    {"hands", &PlayerRecord::hands},
    {"selfDrawWins", &PlayerRecord::selfDrawWins},
    {"discardWins", &PlayerRecord::discardWins},
    {"dealtIn", &PlayerRecord::dealtIn},
    {"drawnHands", &PlayerRecord::drawnHands},
    {"bestHand", &PlayerRecord::bestHand},
    {"streak", &PlayerRecord::streak},
    {"longestStreak", &PlayerRecord::longestStreak},
    // Added later: a file without them reads as no side game won yet.
    {"bestLinkSecondsLeft", &PlayerRecord::bestLinkSecondsLeft},
    {"bestPuzzleBamboo", &PlayerRecord::bestPuzzleBamboo},
    {"bestPuzzleDots", &PlayerRecord::bestPuzzleDots},
    {"bestPuzzleCharacters", &PlayerRecord::bestPuzzleCharacters},
};

// Splits at spaces, treating a run of them as one; the views point into line's text and must not
// outlive it.
std::vector<std::string_view> Words(std::string_view line) {
  std::vector<std::string_view> words;
  while (!line.empty()) {
    const auto start = line.find_first_not_of(' ');
    if (start == std::string_view::npos) break;
    line.remove_prefix(start);
    const auto end = line.find(' ');
    words.push_back(line.substr(0, end));
    line.remove_prefix(end == std::string_view::npos ? line.size() : end);
  }
  return words;
}

// The whole word must be a number that fits a long: "12x", an empty word and an overflowing value
// all fail.
bool ReadNumber(std::string_view text, long& value) {
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  return error == std::errc() && end == text.data() + text.size();
}

bool ReadDay(const std::vector<std::string_view>& words, DayTotals& d) {
  long day = 0;
  if (words.size() != 5 || !ReadNumber(words[1], day) || !ReadNumber(words[2], d.hands) ||
      !ReadNumber(words[3], d.wins) || !ReadNumber(words[4], d.points)) {
    return false;
  }
  d.day = static_cast<int>(day);
  // The range is tested on the long, so a day too large for the int is refused even though it was
  // converted above.
  return day >= 0 && day < 10'000'000 && d.hands > 0 && d.wins >= 0 && d.wins <= d.hands;
}

bool ReadLine(std::string_view line, PlayerRecord& r) {
  const std::vector<std::string_view> words = Words(line);
  if (words.empty()) return true;
  if (words[0] == "day") {
    DayTotals d;
    // Days must strictly ascend, so a repeated or out-of-order day damages the record.
    if (!ReadDay(words, d) || (!r.days.empty() && r.days.back().day >= d.day)) return false;
    r.days.push_back(d);
    return r.days.size() <= static_cast<std::size_t>(kRecordDays);
  }
  for (const Field& f : kFields) {
    // Counts may come in any order, and a missing one keeps its default; a name not in the table
    // fails below.
    if (f.name == words[0]) return words.size() == 2 && ReadNumber(words[1], r.*f.value);
  }
  return false;
}

// Counts that cannot come from play mean the file was damaged, not merely old.
bool Consistent(const PlayerRecord& r) {
  for (const Field& f : kFields) {
    if (f.value != &PlayerRecord::bestHand && r.*f.value < 0) return false;
  }
  const long wins = r.selfDrawWins + r.discardWins;
  return wins + r.dealtIn + r.drawnHands <= r.hands && r.longestStreak <= wins && r.streak <= r.longestStreak;
}

std::optional<std::string> ReadWhole(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  // One byte over the limit is enough for ParseRecord to see that the file is too large, without
  // reading the rest.
  std::string text(kMaxBytes + 1, '\0');
  in.read(text.data(), static_cast<std::streamsize>(text.size()));
  // A file shorter than the buffer puts the stream in a failed state, so gcount gives the true
  // length.
  text.resize(static_cast<std::size_t>(in.gcount()));
  return text;
}
}  // namespace

std::string RecordText(const PlayerRecord& r) {
  std::ostringstream out;
  out << kHeader << '\n';
  for (const Field& f : kFields) out << f.name << ' ' << r.*f.value << '\n';
  for (const DayTotals& d : r.days) out << "day " << d.day << ' ' << d.hands << ' ' << d.wins << ' ' << d.points << '\n';
  return out.str();
}

std::optional<PlayerRecord> ParseRecord(std::string_view text) {
  if (text.size() > kMaxBytes) return std::nullopt;
  PlayerRecord r;
  bool first = true;
  while (!text.empty()) {
    const auto end = text.find('\n');
    std::string_view line = text.substr(0, end);
    text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
    // Accepts files whose lines end in CR LF.
    if (line.ends_with('\r')) line.remove_suffix(1);
    if (first ? line != kHeader : !ReadLine(line, r)) return std::nullopt;
    first = false;
  }
  // Text with no lines never clears first, so an empty file counts as damaged.
  if (first || !Consistent(r)) return std::nullopt;
  return r;
}

RecordLoad LoadRecordFile(PlayerRecord& r) {
  SweepStaleTemporaries(kRecordFile);
  // Reset before any check, so r holds a fresh record unless parsing succeeds.
  r = PlayerRecord{};
  std::error_code error;
  // Something that is no file at all is left alone; saving will fail and the game goes on.
  if (!std::filesystem::is_regular_file(kRecordFile, error)) return RecordLoad::Fresh;
  const std::optional<std::string> text = ReadWhole(kRecordFile);
  if (text) {
    if (std::optional<PlayerRecord> loaded = ParseRecord(*text)) {
      r = std::move(*loaded);
      return RecordLoad::Loaded;
    }
  }
  // Reached when the file cannot be opened as well as when its text is rejected.
  std::filesystem::rename(kRecordFile, kDamagedRecordFile, error);
  return RecordLoad::SetAside;
}

bool SaveRecordFile(const PlayerRecord& r) { return WriteFileAtomically(kRecordFile, RecordText(r)); }
