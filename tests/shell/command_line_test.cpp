#include "shell/command_line.h"

#include <gtest/gtest.h>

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
  EXPECT_EQ(parsed.action, c.action) << parsed.error;
  EXPECT_EQ(parsed.error.empty(), c.action != Action::Error);
}

INSTANTIATE_TEST_SUITE_P(
    Options, CommandLineActionTest,
    ::testing::Values(Case{{}, Action::Run}, Case{{"--help"}, Action::Help}, Case{{"--version"}, Action::Version},
                      // --help answers even after options that would open a window.
                      Case{{"--data", "/x", "--help"}, Action::Help},
                      Case{{"--selfplay", "100", "--seed", "7"}, Action::SelfPlay},
                      Case{{"--seed", "7", "--selfplay", "100"}, Action::SelfPlay},
                      Case{{"--selfplay", "0"}, Action::Error}, Case{{"--selfplay", "-3"}, Action::Error},
                      Case{{"--selfplay"}, Action::Error}, Case{{"--seed", "12ab"}, Action::Error},
                      Case{{"--seed", "-1"}, Action::Error}, Case{{"--seed", ""}, Action::Error},
                      Case{{"--seed", "99999999999999999999999"}, Action::Error},
                      Case{{"--tab", "4"}, Action::Error}, Case{{"--tab", "3"}, Action::Run},
                      Case{{"--show-hand", "111"}, Action::Error},
                      Case{{"--show-hand", "11121314151617181931323334353"}, Action::Error},
                      Case{{"--show-hand", "11;rm -rf"}, Action::Error},
                      Case{{"--show-hand", "1111213141516171819313233334"}, Action::Run},
                      Case{{"--screenshot", ""}, Action::Error}, Case{{"--frobnicate"}, Action::Error}));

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
}
}  // namespace
