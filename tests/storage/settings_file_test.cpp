/*
 * Checks how a text file of "key = value" lines changes a Settings object. Load writes the text to
 * disk, starts from default settings and returns them after LoadSettingsFile has filled them in. A
 * line that is not accepted leaves its setting as it was and does not make the load fail; only a
 * missing file is shown to return false.
 */
#include "storage/settings_file.h"

#include <gtest/gtest.h>

#include <string>

#include "storage/score_file_fixture.h"

namespace {

class SettingsFileTest : public ::testing::Test {
 protected:
  // Expects true for bad lines too, so a test of rejected input must compare the settings.
  Settings Load(const std::string& text) {
    WriteBytes("majiang.conf", text);
    Settings s;
    EXPECT_TRUE(LoadSettingsFile("majiang.conf", s));
    return s;
  }
  TempWorkDir dir;
};

TEST_F(SettingsFileTest, EveryKeyOverridesItsDefault) {
  // The text mixes CR LF with LF and starts with a byte order mark, which must not hide the
  // comment sign after it. Blanks around key and value are dropped, the value starts after the
  // first equals sign, so "abc=def" stays whole, and a # inside a value is kept.
  const Settings s = Load(
      "\xEF\xBB\xBF# installer's settings\r\n"
      "serverHost = news.example.org\r\n"
      "serverPort=8080\n"
      "  cookieName =  SID  \n"
      "cookieValue = abc=def\n"
      "noticeText = 欢迎 # not a comment here\n"
      "baseAddress = https://example.org/m.asp?zhucehao=\n"
      "localPage = web/start.html\n"
      "countdownStart = 30\n"
      "countdownRestart = 999\n"
      "showWaits = 0\n"
      "sealAddend1 = 1\nsealAddend2 = 999999\nsealAddend3 = 0\nsealAddend4 = 9999\nsealAddend5 = 7\n");
  EXPECT_EQ(s.serverHost, "news.example.org");
  EXPECT_EQ(s.serverPort, 8080);
  EXPECT_EQ(s.cookieName, "SID");
  EXPECT_EQ(s.cookieValue, "abc=def");
  EXPECT_EQ(s.noticeText, "欢迎 # not a comment here");
  EXPECT_EQ(s.baseAddress, "https://example.org/m.asp?zhucehao=");
  EXPECT_EQ(s.localPage, "web/start.html");
  EXPECT_EQ(s.countdownStart, 30);
  EXPECT_EQ(s.countdownRestart, 999);
  EXPECT_FALSE(s.showWaits);
  EXPECT_EQ(s.sealAddends, (std::array<long, 5>{1, 999999, 0, 9999, 7}));
}

struct BadLine {
  const char* line;
};

class BadSettingsLine : public SettingsFileTest, public ::testing::WithParamInterface<BadLine> {};

// The comparisons cover each known key that the bad lines name, so a value that slipped through
// shows up.
TEST_P(BadSettingsLine, KeepsEveryDefault) {
  const Settings s = Load(std::string(GetParam().line) + "\n");
  const Settings defaults;
  EXPECT_EQ(s.serverHost, defaults.serverHost);
  EXPECT_EQ(s.serverPort, defaults.serverPort);
  EXPECT_EQ(s.cookieValue, defaults.cookieValue);
  EXPECT_EQ(s.baseAddress, defaults.baseAddress);
  EXPECT_EQ(s.localPage, defaults.localPage);
  EXPECT_EQ(s.countdownStart, defaults.countdownStart);
  EXPECT_EQ(s.sealAddends, defaults.sealAddends);
}

// Many cases sit just past a limit: ports 0 and 65536, countdowns 0 and 1000. Keys are
// case-sensitive, and a number must fill the whole value, so 80x is refused. The literal with \x01
// is split because the b after it would join the escape. Cases are named by index, as gtest allows
// no blanks or signs in names.
INSTANTIATE_TEST_SUITE_P(
    Lines, BadSettingsLine,
    ::testing::Values(BadLine{"# serverPort = 81"}, BadLine{"serverPort = 0"},
                      BadLine{"serverPort = 65536"}, BadLine{"serverPort = 80x"},
                      BadLine{"serverPort = "}, BadLine{"serverPort = 99999999999999999999999"},
                      BadLine{"serverPort 81"}, BadLine{"ServerPort = 81"},
                      BadLine{"unknownKey = 1"}, BadLine{"serverHost = "},
                      BadLine{"serverHost = a b"}, BadLine{"cookieValue = a\x01" "b"},
                      BadLine{"baseAddress = javascript:alert(1)"},
                      BadLine{"localPage = ../../etc/passwd"}, BadLine{"localPage = /etc/passwd"},
                      BadLine{"countdownStart = 0"}, BadLine{"countdownStart = 1000"},
                      BadLine{"sealAddend1 = 10000"}, BadLine{"sealAddend5 = 100"},
                      BadLine{"sealAddend2 = -1"}, BadLine{"sealAddend3 = 1.5"}),
    [](const auto& info) { return std::to_string(info.index); });

TEST_F(SettingsFileTest, LaterLineWinsAndBadOneKeepsTheEarlierValue) {
  // 82 replaces 81; "none" is no number and leaves the 82 in place, not the default.
  const Settings s = Load("serverPort = 81\nserverPort = 82\nserverPort = none\n");
  EXPECT_EQ(s.serverPort, 82);
}

TEST_F(SettingsFileTest, MissingFileReportsFalseAndKeepsDefaults) {
  Settings s;
  EXPECT_FALSE(LoadSettingsFile("absent.conf", s));
  EXPECT_EQ(s.serverPort, Settings{}.serverPort);
}

TEST_F(SettingsFileTest, RandomBytesAndHugeLinesLoadWithoutCrash) {
  std::string bytes(1'000'000, 'x');
  // Puts in the values 0, 239, 222 and so on, 127 different ones. None is a line feed, so the
  // million bytes form one line, and the port on the next line must still be found.
  for (std::size_t i = 0; i < bytes.size(); i += 7919) bytes[i] = static_cast<char>(i % 256);
  bytes += "\nserverPort = 83\n";
  EXPECT_EQ(Load(bytes).serverPort, 83);
}

}  // namespace
