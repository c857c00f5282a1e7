#include "game/score_file.h"

#include <algorithm>
#include <array>
#include <iostream>
#include <string>
#include <vector>

#include "core/gbk.h"
#include "game/game.h"
#include "core/numbers.h"
#include "storage/atomic_file.h"
#include "storage/seal.h"
#include "storage/text_lines.h"
#include "game/chrome.h"

namespace {

const std::string kScoreFile = "majiang.ini";
constexpr std::size_t kLinesRead = 10;
// Far above any real line; a damaged or hostile file cannot make the load hold more.
constexpr std::size_t kMaxLineBytes = 4096;
constexpr int kSeats = 4;
// Beyond this a total cannot fit a sealed field anyway; clamping keeps the sums defined.
constexpr long long kTotalLimit = 1000000000000;
constexpr const char* kLineEnd = "\r\n";

// The member boxes in file order, lines 7 to 10.
std::array<Control*, 4> MemberBoxes(Game& g) {
  return {&g.form.memberNameBox, &g.form.memberPhoneBox, &g.form.memberAddressBox, &g.form.memberNumberBox};
}

long long Clamped(long long total) { return std::clamp<long long>(total, -kTotalLimit, kTotalLimit); }

// A box's text as one file line: a line break typed or pasted into it would shift every later
// line at the next start.
std::string AsFileLine(const std::string& text) {
  std::string line = Utf8ToGbk(text);
  std::replace_if(line.begin(), line.end(), [](char c) { return c == '\r' || c == '\n'; }, ' ');
  return line;
}

std::string ScoreFileText(Game& g, bool closing) {
  const SealAddends& addends = g.settings.sealAddends;
  std::string text;
  for (int seat = 0; seat < kSeats; ++seat) {
    text += SealScore(Clamped(g.ownTable().Totals[static_cast<std::size_t>(seat)]), addends, g.random) + kLineEnd;
  }
  text += SealScore(Clamped(g.ownTable().Totals[0]) + g.InstallNumber, addends, g.random) + kLineEnd;
  text += AsFileLine(g.form.opacityBox.Caption) + kLineEnd;
  for (const Control* box : MemberBoxes(g)) text += AsFileLine(box->Caption) + kLineEnd;
  if (closing) text += kLineEnd;
  return text;
}

}  // namespace

void LoadScoreFile(Game& g) {
  SweepStaleTemporaries(kScoreFile);
  TextLines file = ReadTextLines(kScoreFile, kLinesRead, kMaxLineBytes);
  if (file.outcome == FileRead::Unreadable) {
    g.scoreFileUnreadable = true;
    std::cerr << "majiang: " << kScoreFile << " cannot be read; playing from 8000 points and not saving over it\n";
  }
  std::vector<std::string>& lines = file.lines;
  lines.resize(kLinesRead);
  for (std::string& line : lines) line = GbkToUtf8(line);
  ApplySavedOpacity(g, lines[5]);
  const auto boxes = MemberBoxes(g);
  for (std::size_t i = 0; i < boxes.size(); ++i) boxes[i]->Caption = lines[6 + i];
  const SealAddends& addends = g.settings.sealAddends;
  for (int seat = 0; seat < kSeats; ++seat) {
    const auto total = UnsealScore(lines[static_cast<std::size_t>(seat)], addends);
    g.table.Totals[static_cast<std::size_t>(seat)] = total;
    g.form.TotalScore(seat).Caption = FormatPlainNumber(static_cast<double>(total));
  }
  if (UnsealScore(lines[4], addends) != UnsealScore(lines[0], addends) + g.InstallNumber) {
    g.table.Totals[0] = kStartingTotal;
    g.form.TotalScore(0).Caption = "8000";
  }
}

bool SaveScoreFile(Game& g, bool closing) {
  if (g.scoreFileUnreadable) return false;
  return WriteFileAtomically(kScoreFile, ScoreFileText(g, closing));
}
