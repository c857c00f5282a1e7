/*
 * Gives the score file tests a game, a temporary folder and byte-exact file access. Save queues
 * draws for the seals and then writes the file; Reload builds a second game on the same random
 * source and host and loads that file into it. A test can so compare what went in with what a
 * fresh start shows.
 */
#pragma once
#include <gtest/gtest.h>
#include <iconv.h>
#include <unistd.h>

#include <array>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <stdexcept>
#include <string>

#include "game/game.h"
#include "game/score_file.h"
#include "support/game_fixture.h"
#include "support/temp_work_dir.h"

// A missing file reads as "", just like an empty one.
inline std::string ReadBytes(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Replaces existing content. The stream closes at the end of the statement, so the bytes can be
// read back right after.
inline void WriteBytes(const std::filesystem::path& file, const std::string& bytes) {
  std::ofstream(file, std::ios::binary) << bytes;
}

constexpr int kInstallNumber = 12345;

inline bool IsValidUtf8(std::string text) {
  const iconv_t strict = iconv_open("UTF-32LE", "UTF-8");
  // Four bytes for each input byte cover the longest output; the extra four keep the buffer from
  // being empty.
  std::string wide(text.size() * 4 + 4, '\0');
  char* in = text.data();
  std::size_t inLeft = text.size();
  char* out = wide.data();
  std::size_t outLeft = wide.size();
  const bool valid = iconv(strict, &in, &inLeft, &out, &outLeft) != static_cast<std::size_t>(-1);
  iconv_close(strict);
  return valid && inLeft == 0;
}

class ScoreFileTest : public GameFixture {
 protected:
  ScoreFileTest() { game.InstallNumber = kInstallNumber; }

  // Five sealed lines of three draws each, none of them zero.
  void FeedDraws() {
    for (int i = 1; i <= 15; ++i) random.push(0.0137F * static_cast<float>(i) + 0.01F);
  }
  void SetTotals(const std::array<long long, 4>& totals) { game.table.Totals = totals; }
  bool Save(bool closing = false) {
    FeedDraws();
    return SaveScoreFile(game, closing);
  }
  // A game as at the next start, with the file loaded.
  std::unique_ptr<Game> Reload(int installNumber = kInstallNumber) {
    auto fresh = std::make_unique<Game>(random, host);
    // Set before loading, because with another number the first seat's total does not read back.
    fresh->InstallNumber = installNumber;
    LoadScoreFile(*fresh);
    return fresh;
  }
  // Reads the captions a load fills in, whereas SetTotals changes only the table, which is what a
  // save writes.
  static std::array<std::string, 4> TotalsOf(Game& g) {
    std::array<std::string, 4> totals;
    for (int seat = 0; seat < 4; ++seat) totals[seat] = g.form.TotalScore(seat).Caption;
    return totals;
  }

  TempWorkDir dir;
};
