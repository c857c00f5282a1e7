#include "advice/waits.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <functional>
#include <random>
#include <string>
#include <vector>

#include "core/tiles.h"
#include "rules/win_test.h"

namespace {
// Every kind tried the plain way: the hand with it, sorted as whole codes, asked of the win test.
std::string ReferenceLine(const std::string& hand) {
  std::string line = "waits:";
  std::vector<std::string_view> codes;
  for (std::size_t i = 0; i < hand.size(); i += 2) codes.push_back(std::string_view(hand).substr(i, 2));
  std::string joined;
  for (std::string_view kind : kTileKinds) {
    if (std::count(codes.begin(), codes.end(), kind) == 4) continue;  // no fifth copy exists
    std::vector<std::string_view> with = codes;
    with.push_back(kind);
    std::sort(with.begin(), with.end());
    joined.clear();
    for (std::string_view c : with) joined += c;
    if (IsWinningHand(joined) > 0) (line += ' ') += kind;
  }
  return line == "waits:" ? "waits: none" : line;
}

std::string CommandLineAnswer(const std::string& hand) {
  std::string line;
  std::string error;
  EXPECT_TRUE(WaitsLine(hand, line, error)) << hand << ": " << error;
  return line;
}

// Calls visit with every hand of `size` tiles of one suit, no rank more than four times.
void ForEachSuitHand(char suit, int size, const std::function<void(const std::string&)>& visit) {
  std::array<int, 9> copies{};
  std::function<void(int, int)> fill = [&](int rank, int left) {
    if (rank == 9) {
      if (left > 0) return;
      std::string hand;
      for (int r = 0; r < 9; ++r) {
        for (int c = 0; c < copies[static_cast<std::size_t>(r)]; ++c) {
          hand += suit;
          hand += static_cast<char>('1' + r);
        }
      }
      visit(hand);
      return;
    }
    for (int n = 0; n <= std::min(4, left); ++n) {
      copies[static_cast<std::size_t>(rank)] = n;
      fill(rank + 1, left - n);
    }
    copies[static_cast<std::size_t>(rank)] = 0;
  };
  fill(0, size);
}

TEST(Waits, EveryOneSuitHandMatchesTheReference) {
  for (char suit : {'1', '3', '5'}) {
    for (int size : {1, 4, 7, 10, 13}) {
      long ready = 0;
      ForEachSuitHand(suit, size, [&](const std::string& hand) {
        const std::string expected = ReferenceLine(hand);
        if (expected != "waits: none") ++ready;
        ASSERT_EQ(CommandLineAnswer(hand), expected) << hand;
      });
      EXPECT_GT(ready, 0) << "suit " << suit << ", " << size << " tiles";
    }
  }
}

// A winning hand of `size + 1` tiles built from a pair and groups over the three suits, less one
// tile taken at random; shuffled into any order, as a person might type it.
std::string RandomReadyCandidate(std::mt19937& rng, int size) {
  std::array<int, 27> copies{};
  const auto room = [&](int kind, int n) { return copies[static_cast<std::size_t>(kind)] + n <= 4; };
  std::uniform_int_distribution<int> anyKind(0, 26);
  std::vector<int> tiles;
  const auto take = [&](int kind) {
    ++copies[static_cast<std::size_t>(kind)];
    tiles.push_back(kind);
  };
  const int pair = anyKind(rng);
  take(pair), take(pair);
  while (static_cast<int>(tiles.size()) < size + 1) {
    const int kind = anyKind(rng);
    const bool run = rng() % 2 == 0 && kind % 9 <= 6;
    if (run && room(kind, 1) && room(kind + 1, 1) && room(kind + 2, 1)) {
      take(kind), take(kind + 1), take(kind + 2);
    } else if (!run && room(kind, 3)) {
      take(kind), take(kind), take(kind);
    }
  }
  tiles.erase(tiles.begin() + static_cast<long>(rng() % tiles.size()));
  std::shuffle(tiles.begin(), tiles.end(), rng);
  std::string hand;
  for (int kind : tiles) hand += kTileKinds[static_cast<std::size_t>(kind)];
  return hand;
}

std::string Sorted(const std::string& hand) {
  std::vector<std::string> codes;
  for (std::size_t i = 0; i < hand.size(); i += 2) codes.push_back(hand.substr(i, 2));
  std::sort(codes.begin(), codes.end());
  std::string joined;
  for (const std::string& c : codes) joined += c;
  return joined;
}

TEST(Waits, RandomThreeSuitReadyHandsMatchTheReference) {
  std::mt19937 rng(20261215);
  constexpr std::array<int, 5> kSizes = {1, 4, 7, 10, 13};
  long checked = 0;
  while (checked < 100'000) {
    const std::string typed = RandomReadyCandidate(rng, kSizes[rng() % kSizes.size()]);
    const std::string expected = ReferenceLine(Sorted(typed));
    if (expected == "waits: none") continue;  // the win test turned the whole hand down
    ASSERT_EQ(CommandLineAnswer(typed), expected) << typed;
    ++checked;
  }
}

TEST(Waits, TypedHandsThatAreNoHandAreRefused) {
  const char* const kRefused[] = {
      "",                              // no tile
      "111",                           // half a tile
      "1112",                          // two tiles: not one short of a win
      "1120",                          // rank 0
      "2111",                          // no suit 2
      "1a11",                          // not a digit
      "1111111111",                    // five copies
      "111213141516171819313233343536", // fifteen tiles
  };
  for (const char* hand : kRefused) {
    std::string line;
    std::string error;
    EXPECT_FALSE(WaitsLine(hand, line, error)) << hand;
    EXPECT_FALSE(error.empty()) << hand;
  }
}

TEST(Waits, AnswersAreInCodeOrderWhateverTheTypedOrder) {
  const std::string sorted = "11111112131415161718191919";
  EXPECT_EQ(CommandLineAnswer("19191918171615141312111111"), CommandLineAnswer(sorted));
  EXPECT_EQ(CommandLineAnswer(sorted), ReferenceLine(sorted));
  EXPECT_EQ(CommandLineAnswer("51555759"), "waits: none");
}

// The win test takes pong-and-pair of five 58s; the set holds four, so 58 is no wait.
TEST(Waits, NoFifthCopyOfATileTheHandHoldsFourOf) {
  const std::string hand = "12121232323258585858595959";
  EXPECT_EQ(CommandLineAnswer(hand).find("58"), std::string::npos) << CommandLineAnswer(hand);
  EXPECT_EQ(CommandLineAnswer(hand), ReferenceLine(hand));
}
}  // namespace
