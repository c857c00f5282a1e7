#include "console/command_line.h"

#include <gtest/gtest.h>

#include <tuple>

#include "storage/settings.h"

namespace {
using Action = CommandLine::Action;

struct Case {
  std::vector<std::string_view> args;
  Action action;
};

class CommandLineActionTest : public ::testing::TestWithParam<Case> {};

TEST_P(CommandLineActionTest, ChoosesTheAction) {
  const Case& c = GetParam();
  const CommandLine parsed = ParseCommandLine(c.args);
  std::string args;
  for (std::string_view arg : c.args) args += std::string(arg) + ' ';
  EXPECT_EQ(parsed.action, c.action) << args << parsed.error;
  EXPECT_EQ(parsed.error.empty(), c.action != Action::Error) << args;
}

INSTANTIATE_TEST_SUITE_P(
    Options, CommandLineActionTest,
    ::testing::Values(Case{{}, Action::Run}, Case{{"--help"}, Action::Help}, Case{{"--version"}, Action::Version},
                      // --help answers even after options that would open a window.
                      Case{{"--data", "/x", "--help"}, Action::Help},
                      Case{{"--selfplay", "100", "--seed", "7"}, Action::SelfPlay},
                      Case{{"--user-data"}, Action::Run}, Case{{"--user-data", "/x"}, Action::Error},
                      Case{{"--seed", "7", "--selfplay", "100"}, Action::SelfPlay},
                      Case{{"--selfplay", "0"}, Action::Error}, Case{{"--selfplay", "-3"}, Action::Error},
                      Case{{"--selfplay"}, Action::Error}, Case{{"--seed", "12ab"}, Action::Error},
                      Case{{"--seed", "-1"}, Action::Error}, Case{{"--seed", ""}, Action::Error},
                      Case{{"--seed", "99999999999999999999999"}, Action::Error},
                      Case{{"--tab", "4"}, Action::Error}, Case{{"--tab", "3"}, Action::Run},
                      Case{{"--show-hand", "111"}, Action::Error},
                      Case{{"--show-hand", "11121314151617181931323334353"}, Action::Error},
                      Case{{"--show-hand", "11;rm -rf"}, Action::Error},
                      Case{{"--show-hand", "1111121314151617181931323334"}, Action::Run},
                      Case{{"--show-hand", "11"}, Action::Run}, Case{{"--show-hand", "1111111112"}, Action::Run},
                      // Codes no tile has, a fifth copy, no tiles, or a count a hand never has.
                      Case{{"--show-hand", "1111213141516171819313233334"}, Action::Error},
                      Case{{"--show-hand", "00"}, Action::Error}, Case{{"--show-hand", "1141"}, Action::Error},
                      Case{{"--show-hand", "1199"}, Action::Error}, Case{{"--show-hand", "111111111112"}, Action::Error},
                      Case{{"--show-hand", ""}, Action::Error}, Case{{"--show-hand", "111213"}, Action::Error},
                      Case{{"--show-hand", "111213141516171819"}, Action::Error},
                      Case{{"--screenshot", ""}, Action::Error}, Case{{"--frobnicate"}, Action::Error},
                      Case{{"--server", "127.0.0.1:8080"}, Action::Run},
                      Case{{"--server", "news.example.org"}, Action::Run},
                      Case{{"--server", "[::1]:8080"}, Action::Run}, Case{{"--server"}, Action::Error},
                      Case{{"--server", ""}, Action::Error}, Case{{"--server", ":8080"}, Action::Error},
                      Case{{"--server", "host:"}, Action::Error}, Case{{"--server", "host:0"}, Action::Error},
                      Case{{"--server", "host:65536"}, Action::Error}, Case{{"--server", "host:80x"}, Action::Error},
                      Case{{"--server", "host:-1"}, Action::Error}, Case{{"--server", "host:http"}, Action::Error},
                      Case{{"--server", "::1"}, Action::Error}, Case{{"--server", "[::1"}, Action::Error},
                      Case{{"--server", "[]:80"}, Action::Error}, Case{{"--server", "[1234]:80"}, Action::Error},
                      Case{{"--server", "a b:80"}, Action::Error},
                      Case{{"--server", "host/path"}, Action::Error},
                      Case{{"--waits", "1112131415"}, Action::Waits}, Case{{"--waits"}, Action::Error},
                      Case{{"--hint", "1112", "--seed", "3"}, Action::Hint},
                      Case{{"--selfplay", "10", "--strong-seats", "1,3"}, Action::SelfPlay},
                      Case{{"--strong-seats", "4"}, Action::Error}, Case{{"--strong-seats", "1,"}, Action::Error},
                      Case{{"--strong-seats", ""}, Action::Error}, Case{{"--strong-seats", "1;3"}, Action::Error},
                      Case{{"--selfplay", "10", "--hint-seats", "0"}, Action::SelfPlay},
                      Case{{"--hint-seats", "0,4"}, Action::Error},
                      // Seat lists mean nothing without self-play.
                      Case{{"--strong-seats", "1,3"}, Action::Error}, Case{{"--hint-seats", "0"}, Action::Error},
                      Case{{"--strong-seats", "1", "--waits", "1112131415"}, Action::Error},
                      Case{{"--hint-seats", "0", "--selfplay", "5"}, Action::SelfPlay},
                      // One whole run at a time.
                      Case{{"--selfplay", "5", "--waits", "1112131415"}, Action::Error},
                      Case{{"--hint", "1112", "--waits", "1112131415"}, Action::Error},
                      Case{{"--waits", "11", "--waits", "1112131415"}, Action::Waits},
                      Case{{"--lang", "en"}, Action::Run}, Case{{"--lang", "zh"}, Action::Run},
                      Case{{"--lang", "EN"}, Action::Error}, Case{{"--lang", "fr"}, Action::Error},
                      Case{{"--lang", ""}, Action::Error}, Case{{"--lang"}, Action::Error}));

TEST(CommandLineTest, KeepsTheValuesItWasGiven) {
  const CommandLine c = ParseCommandLine({"--data", "/srv/majiang", "--seed", "18446744073709551615", "--show-hand",
                                          "1112", "--tab", "2", "--screenshot", "/tmp/a.png"});
  ASSERT_EQ(c.action, Action::Run) << c.error;
  EXPECT_EQ(c.dataDir, "/srv/majiang");
  EXPECT_EQ(c.seed, 18446744073709551615ULL);
  EXPECT_EQ(c.showHand, "1112");
  EXPECT_EQ(c.tab, 2);
  EXPECT_EQ(c.screenshot, "/tmp/a.png");
  EXPECT_EQ(ParseCommandLine({"--selfplay", "2500"}).selfPlayHands, 2500);
  EXPECT_FALSE(c.inUserDataFolder);
  EXPECT_TRUE(ParseCommandLine({"--seed", "1", "--user-data"}).inUserDataFolder);
  EXPECT_EQ(ParseCommandLine({"--waits", "1911"}).adviceHand, "1911");
  const SeatPlays strong = {SeatPlay::Classic, SeatPlay::Strong, SeatPlay::Classic, SeatPlay::Strong};
  EXPECT_EQ(ParseCommandLine({"--selfplay", "1", "--strong-seats", "3,1"}).seatPlay, strong);
  const SeatPlays mixed = {SeatPlay::Hint, SeatPlay::Classic, SeatPlay::Strong, SeatPlay::Classic};
  EXPECT_EQ(ParseCommandLine({"--selfplay", "1", "--strong-seats", "2", "--hint-seats", "0"}).seatPlay, mixed);
  EXPECT_EQ(c.language, std::nullopt);
  EXPECT_EQ(ParseCommandLine({"--lang", "en"}).language, Language::English);
  EXPECT_EQ(ParseCommandLine({"--lang", "zh"}).language, Language::Chinese);
}

// The server named on the command line wins over majiang.conf; without a port it is 80. The
// member pages follow it, so sign-up and the score page reach the same server as the report.
TEST(CommandLineTest, ServerOverridesTheSettingsFile) {
  const std::tuple<std::vector<std::string_view>, std::string, int, std::string> cases[] = {
      {{"--server", "127.0.0.1:8080"}, "127.0.0.1", 8080, "http://127.0.0.1:8080/m/h.asp?zhucehao="},
      {{"--server", "news.example.org"}, "news.example.org", 80, "http://news.example.org/m/h.asp?zhucehao="},
      {{"--server", "[::1]:65535"}, "::1", 65535, "http://[::1]:65535/m/h.asp?zhucehao="},
      {{}, "conf.example.org", 8000, "https://conf.example.org:8443/m/h.asp?zhucehao="},
  };
  for (const auto& [args, host, port, base] : cases) {
    Settings settings;
    settings.serverHost = "conf.example.org";
    settings.serverPort = 8000;
    settings.baseAddress = "https://conf.example.org:8443/m/h.asp?zhucehao=";
    const CommandLine c = ParseCommandLine(args);
    ASSERT_EQ(c.action, Action::Run) << c.error;
    ApplyCommandLine(c, settings);
    EXPECT_EQ(settings.serverHost, host);
    EXPECT_EQ(settings.serverPort, port);
    EXPECT_EQ(settings.baseAddress, base);
  }
}

TEST(CommandLineTest, HelpListsEveryOption) {
  for (const char* option : {"--data", "--user-data", "--seed", "--show-hand", "--tab", "--screenshot", "--selfplay",
                             "--server", "--waits", "--hint", "--strong-seats", "--hint-seats", "--lang"}) {
    EXPECT_NE(UsageText().find(option), std::string::npos) << option;
  }
}
}  // namespace
