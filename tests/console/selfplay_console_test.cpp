#include "console/selfplay_console.h"

#include <gtest/gtest.h>

#include <csignal>
#include <cstdio>
#include <sstream>
#include <string>

#include "console/selfplay.h"

namespace {

using Clock = std::chrono::steady_clock;

// A clock that moves one second at every look, and presses Ctrl+C at the look given (0: never).
SteadyNow SecondPerLook(int& looks, int interruptAt) {
  return [&looks, interruptAt] {
    if (++looks == interruptAt) std::raise(SIGINT);
    return Clock::time_point{} + std::chrono::seconds(looks);
  };
}

std::string ChecksumLine(long hands, std::uint64_t seed) {
  char line[40];
  std::snprintf(line, sizeof line, "checksum: %016llx\n",
                static_cast<unsigned long long>(PlaySelfPlay(hands, seed).checksum));
  return line;
}

// Ctrl+C killed a long run with nothing printed: the hands played were lost.
TEST(SelfPlayAtConsole, CtrlCEndsTheRunAfterTheHandWithTheSummarySoFar) {
  int looks = 0;
  std::ostringstream out;
  std::ostringstream progress;
  // A look at the start and one after each hand: Ctrl+C comes at the look after the fifth hand,
  // so the sixth is played out and the run ends there.
  EXPECT_EQ(RunSelfPlayAtConsole(1'000'000, 42, {}, out, progress, SecondPerLook(looks, 6)), 130);
  EXPECT_NE(out.str().find("hands: 6\n"), std::string::npos) << out.str();
  EXPECT_NE(out.str().find(ChecksumLine(6, 42)), std::string::npos) << out.str();
  EXPECT_NE(progress.str().find("Ctrl+C"), std::string::npos) << progress.str();

  // The handler was put back: a run after it is not stopped by the earlier Ctrl+C.
  looks = 0;
  std::ostringstream again;
  EXPECT_EQ(RunSelfPlayAtConsole(3, 42, {}, again, progress, SecondPerLook(looks, 0)), 0);
  EXPECT_NE(again.str().find("hands: 3\n"), std::string::npos) << again.str();
}

TEST(SelfPlayAtConsole, LongRunReportsProgressEveryFewSecondsAndAShortOneStaysQuiet) {
  int looks = 0;
  std::ostringstream out;
  std::ostringstream progress;
  EXPECT_EQ(RunSelfPlayAtConsole(14, 5, {}, out, progress, SecondPerLook(looks, 0)), 0);
  EXPECT_EQ(progress.str(),
            "self-play: 3 of 14 hands after 3 s\n"
            "self-play: 8 of 14 hands after 8 s\n"
            "self-play: 13 of 14 hands after 13 s\n");
  EXPECT_NE(out.str().find(ChecksumLine(14, 5)), std::string::npos) << out.str();

  std::ostringstream quiet;
  RunSelfPlayAtConsole(14, 5, {}, out, quiet, [] { return Clock::time_point{}; });
  EXPECT_EQ(quiet.str(), "");
}

}  // namespace
