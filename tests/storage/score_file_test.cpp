/*
 * Checks what a saved score file holds and what the next start makes of it. Most tests set values
 * on the fixture's game, save, perhaps alter majiang.ini on disk, and compare a reloaded game with
 * what is expected. The file has four seat lines, a fifth sealed line, the opacity and the member
 * details, plus an empty line when closing. Whatever cannot be read falls back to a start value,
 * 8000 for a seat and 255 for the opacity, so the totals used here mostly avoid 8000.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "core/random.h"
#include "game/score_file.h"
#include "storage/score_file_fixture.h"

namespace {

using Totals = std::array<std::string, 4>;

// Cuts at each CR LF and drops the pair: "a\r\n\r\n" gives "a" and "". start ends up just past the
// last pair, so it equals the size only when the text ends with a line end; a lone CR or LF stays
// inside its line.
std::vector<std::string> SplitCrLf(const std::string& bytes) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  for (std::size_t end; (end = bytes.find("\r\n", start)) != std::string::npos; start = end + 2) {
    lines.push_back(bytes.substr(start, end - start));
  }
  EXPECT_EQ(start, bytes.size()) << "bytes after the last line end";
  return lines;
}

// The reverse of SplitCrLf: each line gets its CR LF, the last one too, so an unchanged list gives
// back the same bytes.
std::string JoinCrLf(const std::vector<std::string>& lines) {
  std::string bytes;
  for (const std::string& line : lines) bytes += line + "\r\n";
  return bytes;
}

TEST_F(ScoreFileTest, SavedTotalsMemberDetailsAndOpacityLoadAtTheNextStart) {
  SetTotals({8300, 7000, 9150, 7550});
  // The save takes the opacity from this box's text; the load puts it on the bar and turns Layered
  // on, as 180 is below 255.
  game.form.opacityBox.Caption = "180";
  game.form.memberNameBox.Caption = "张三";
  game.form.memberPhoneBox.Caption = "13800138000";
  game.form.memberAddressBox.Caption = "北京市 1号";
  game.form.memberNumberBox.Caption = "A-17";
  ASSERT_TRUE(Save());

  auto next = Reload();
  EXPECT_EQ(TotalsOf(*next), (Totals{"8300", "7000", "9150", "7550"}));
  EXPECT_EQ(next->form.opacityBar.Value, 180);
  EXPECT_TRUE(next->form.Layered);
  EXPECT_EQ(next->form.memberNameBox.Caption, "张三");
  EXPECT_EQ(next->form.memberPhoneBox.Caption, "13800138000");
  EXPECT_EQ(next->form.memberAddressBox.Caption, "北京市 1号");
  EXPECT_EQ(next->form.memberNumberBox.Caption, "A-17");
}

TEST_F(ScoreFileTest, TotalsNotAboveZeroAreSavedButReadBackAs8000) {
  // Only the two bad seats change, so the four reloaded totals add up to 32000 although 15550 was
  // saved.
  SetTotals({8300, 0, -450, 7700});
  ASSERT_TRUE(Save());
  EXPECT_EQ(TotalsOf(*Reload()), (Totals{"8300", "8000", "8000", "7700"}));
}

// The totals were read back from their captions, so a caption's text decided what was saved.
TEST_F(ScoreFileTest, TotalsAreSavedFromTheTableWhateverTheCaptionsShow) {
  SetTotals({8300, 8302, 8000, 10000});
  // Captions without a digit could not yield these totals, so the save must have used the table.
  for (int seat = 0; seat < 4; ++seat) game.form.TotalScore(seat).Caption = "abc";
  ASSERT_TRUE(Save());
  EXPECT_EQ(TotalsOf(*Reload()), (Totals{"8300", "8302", "8000", "10000"}));
}

TEST_F(ScoreFileTest, FileIsGbkTextWithCrLfEndsAndElevenLinesOnlyWhenClosing) {
  game.form.memberNameBox.Caption = "张三";
  // The shorter file comes first, so the closing save also has to replace an existing file.
  for (const bool closing : {false, true}) {
    ASSERT_TRUE(Save(closing));
    const std::string bytes = ReadBytes("majiang.ini");
    const std::vector<std::string> lines = SplitCrLf(bytes);
    ASSERT_EQ(lines.size(), closing ? 11U : 10U);
    // Counts equal to the number of lines rule out a lone CR or LF. Trail bytes in GBK start at
    // 0x40, so no Chinese character can add to either count.
    EXPECT_EQ(std::count(bytes.begin(), bytes.end(), '\n'), closing ? 11 : 10);
    EXPECT_EQ(std::count(bytes.begin(), bytes.end(), '\r'), closing ? 11 : 10);
    for (int i = 0; i < 5; ++i) {
      // Six right-aligned fields of seven characters.
      EXPECT_EQ(lines[i].size(), 42U);
      EXPECT_EQ(lines[i].find_first_not_of(" -0123456789"), std::string::npos) << lines[i];
    }
    // The opacity follows the five sealed lines, and the member name follows the opacity.
    EXPECT_EQ(lines[5], "255");
    EXPECT_EQ(lines[6], "\xD5\xC5\xC8\xFD");
    if (closing) {
      EXPECT_EQ(lines[10], "");
    }
  }
}

// A line break pasted into a member box would shift the later lines at the next start.
TEST_F(ScoreFileTest, LineBreaksInABoxStayOnItsLine) {
  game.form.memberNameBox.Caption = "a\r\nb\nc";
  game.form.memberNumberBox.Caption = "N1";
  ASSERT_TRUE(Save());
  EXPECT_EQ(SplitCrLf(ReadBytes("majiang.ini")).size(), 10U);
  auto next = Reload();
  // Each CR and each LF becomes one blank, so the pair leaves two and the single LF one. The
  // number box still loads, which shows that no later line moved.
  EXPECT_EQ(next->form.memberNameBox.Caption, "a  b c");
  EXPECT_EQ(next->form.memberNumberBox.Caption, "N1");
}

TEST_F(ScoreFileTest, CharacterGbkCannotHoldIsSavedAsQuestionMark) {
  game.form.memberNameBox.Caption = "王😀五";
  ASSERT_TRUE(Save());
  // The emoji takes four bytes in UTF-8 but leaves a single question mark.
  EXPECT_EQ(Reload()->form.memberNameBox.Caption, "王?五");
}

// A file of ten lines as saved with totals 8300, 7000, 9150, 7550, then damaged.
struct DamageCase {
  const char* name;
  // The lines come by value, so a case may edit its own copy.
  std::function<std::string(std::vector<std::string>)> damage;  // the saved lines in, bytes out
  // The number given to the loading game; the save used kInstallNumber.
  int installNumber;
  Totals totals;
};

void PrintTo(const DamageCase& c, std::ostream* os) { *os << c.name; }

class DamagedScoreFile : public ScoreFileTest, public ::testing::WithParamInterface<DamageCase> {};

TEST_P(DamagedScoreFile, ReadsWhatProvesItselfAndResetsTheRest) {
  SetTotals({8300, 7000, 9150, 7550});
  ASSERT_TRUE(Save());
  WriteBytes("majiang.ini", GetParam().damage(SplitCrLf(ReadBytes("majiang.ini"))));
  auto next = Reload(GetParam().installNumber);
  EXPECT_EQ(TotalsOf(*next), GetParam().totals);
}

// Puts a different digit at one place without changing the length: 3 becomes 4, while 9 becomes 1
// because the character after '9' is a colon. That way the line fails for its value, not for its
// shape.
std::string RaiseDigit(std::string line, std::size_t at) {
  line[at] = line[at] == '9' ? '1' : static_cast<char>(line[at] + 1);
  return line;
}

const int kOwn = kInstallNumber;
// What the seats show when none of their lines can be read.
const Totals kAll8000 = {"8000", "8000", "8000", "8000"};

INSTANTIATE_TEST_SUITE_P(
    Damage, DamagedScoreFile,
    ::testing::Values(
        DamageCase{"Untouched", [](auto l) { return JoinCrLf(l); }, kOwn,
                   {"8300", "7000", "9150", "7550"}},
        DamageCase{"HandEditedLine2",
                   [](auto l) { l[1] = RaiseDigit(l[1], 40); return JoinCrLf(l); }, kOwn,
                   {"8300", "8000", "9150", "7550"}},
        DamageCase{"DamagedLine1",
                   [](auto l) { l[0] = RaiseDigit(l[0], 6); return JoinCrLf(l); }, kOwn,
                   {"8000", "7000", "9150", "7550"}},
        DamageCase{"DamagedLine5", [](auto l) { l[4] = "garbage"; return JoinCrLf(l); }, kOwn,
                   {"8000", "7000", "9150", "7550"}},
        DamageCase{"ForeignInstallation", [](auto l) { return JoinCrLf(l); }, kOwn + 1,
                   {"8000", "7000", "9150", "7550"}},
        DamageCase{"LinuxLineEnds",
                   [](auto l) {
                     // Bare line feeds must load just like CR LF, as an editor may have rewritten
                     // the line ends.
                     std::string bytes;
                     for (const auto& line : l) bytes += line + "\n";
                     return bytes;
                   },
                   kOwn, {"8300", "7000", "9150", "7550"}},
        DamageCase{"FirstLineVeryLong",
                   [](auto l) { l[0] = std::string(3'000'000, '7') + l[0]; return JoinCrLf(l); },
                   kOwn, {"8000", "7000", "9150", "7550"}},
        DamageCase{"Empty", [](auto) { return std::string(); }, kOwn, kAll8000},
        DamageCase{"OnlyHalfTheLines",
                   [](auto l) { l.resize(2); return JoinCrLf(l); }, kOwn,
                   {"8000", "7000", "8000", "8000"}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ScoreFileTest, MissingFileGivesStartValues) {
  auto next = Reload();
  EXPECT_EQ(TotalsOf(*next), kAll8000);
  // Bar and box agree on 255, and at that value Layered stays off.
  EXPECT_EQ(next->form.opacityBar.Value, 255);
  EXPECT_FALSE(next->form.Layered);
  EXPECT_EQ(next->form.opacityBox.Caption, "255");
  EXPECT_EQ(next->form.memberNameBox.Caption, "");
  EXPECT_EQ(next->form.memberNumberBox.Caption, "");
}

TEST_F(ScoreFileTest, RandomBytesAndHugeLinesLoadWithinBoundsWithoutCrash) {
  // The fixed seed lets a failing round be repeated.
  Pcg32Random bytesSource(99);
  for (int round = 0; round < 20; ++round) {
    std::string bytes;
    const std::size_t length = round % 2 == 0 ? 5000 : 200'000;
    for (std::size_t i = 0; i < length; ++i) {
      bytes += static_cast<char>(bytesSource.NextU32());
      // Odd rounds: few line breaks, so the boxes meet huge lines.
      if (round % 2 == 1 && i % 40'000 == 0) bytes += "\r\n";
    }
    WriteBytes("majiang.ini", bytes);
    auto next = Reload();
    for (const Control* box : {&next->form.memberNameBox, &next->form.memberAddressBox, &next->form.memberPhoneBox,
                               &next->form.memberNumberBox}) {
      // 12288 bytes is what 4096 undecodable bytes come to when each becomes the three-byte
      // U+FFFD.
      EXPECT_LE(box->Caption.size(), 3U * 4096U);
      EXPECT_TRUE(IsValidUtf8(box->Caption));
    }
    // The bar stays in its range whatever stood in the sixth line.
    EXPECT_GE(next->form.opacityBar.Value, 50);
    EXPECT_LE(next->form.opacityBar.Value, 255);
  }
}

struct OpacityCase {
  const char* line;
  int bar;
  bool layered;
};

void PrintTo(const OpacityCase& c, std::ostream* os) { *os << '"' << c.line << '"'; }

class SavedOpacity : public ScoreFileTest, public ::testing::WithParamInterface<OpacityCase> {};

TEST_P(SavedOpacity, GoesOnTheBarOnlyFrom50ToBelow255) {
  // Five blank lines fill the places of the sealed ones, so the case's text becomes the sixth
  // line, where the opacity is read. The file may end there; the member lines are simply absent.
  WriteBytes("majiang.ini", JoinCrLf({"", "", "", "", "", GetParam().line}));
  auto next = Reload();
  EXPECT_EQ(next->form.opacityBar.Value, GetParam().bar);
  EXPECT_EQ(next->form.Layered, GetParam().layered);
}

// 49 lies just below the range and 255 just above it, so both leave the bar at 255 with Layered
// off; 50 is the lowest value taken. 254.5 loses its fraction and becomes 254, and text that is no
// number counts as no setting.
INSTANTIATE_TEST_SUITE_P(Lines, SavedOpacity,
                         ::testing::Values(OpacityCase{"255", 255, false},
                                           OpacityCase{"49", 255, false},
                                           OpacityCase{"50", 50, true},
                                           OpacityCase{"200", 200, true},
                                           OpacityCase{"254.5", 254, true},
                                           OpacityCase{"abc", 255, false}));

TEST_F(ScoreFileTest, LoadSweepsLeftoversOfAnInterruptedSaveOnly) {
  // Only this name is majiang.ini.tmp- with exactly six characters after it. The next has nine,
  // and the third belongs to another file.
  WriteBytes("majiang.ini.tmp-a1B2c3", "half a file");
  WriteBytes("majiang.ini.tmp-long-name", "not ours");
  WriteBytes("other.ini.tmp-a1B2c3", "not ours");
  Reload();
  EXPECT_FALSE(std::filesystem::exists("majiang.ini.tmp-a1B2c3"));
  EXPECT_TRUE(std::filesystem::exists("majiang.ini.tmp-long-name"));
  EXPECT_TRUE(std::filesystem::exists("other.ini.tmp-a1B2c3"));
}

TEST_F(ScoreFileTest, SaveThatCannotReplaceTheFileFailsAndLeavesNothingBehind) {
  // A file cannot take the place of a folder, and the entry inside shows that the folder was not
  // emptied to make room.
  std::filesystem::create_directory("majiang.ini");
  WriteBytes("majiang.ini/inside", "kept");
  EXPECT_FALSE(Save(true));
  EXPECT_EQ(ReadBytes("majiang.ini/inside"), "kept");
  // Only the folder itself; a leftover temporary would make two.
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator("."), {}), 1);
}

TEST_F(ScoreFileTest, ReadOnlyScoreFileKeepsItsTotalsAndTheSaveFails) {
  SetTotals({8300, 7900, 8100, 7700});
  ASSERT_TRUE(Save());
  ASSERT_EQ(::chmod("majiang.ini", 0444), 0);
  // Differs from all four saved totals, so a save that went through would show in every seat.
  SetTotals({9000, 9000, 9000, 9000});
  EXPECT_FALSE(Save(true));
  EXPECT_EQ(TotalsOf(*Reload()), (std::array<std::string, 4>{"8300", "7900", "8100", "7700"}));
}

}  // namespace
