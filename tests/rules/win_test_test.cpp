/*
 * Compares IsWinningHand with the two oracles on worked examples, on every single-suit hand and on
 * random ones. The literal steps must agree exactly, while the full search only has to confirm
 * each win, since the steps may reject a hand that splits. The later tests hold the quick
 * pre-check MayCompleteWith and the verdicts read from a SeatHand to the answers for strings.
 * Fixed seeds make a failing hand come back on the next run.
 */
#include "rules/win_test.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <functional>
#include <iostream>
#include <string>

#include "core/hand_ops.h"
#include "core/random.h"
#include "core/seat_hand.h"
#include "core/sort.h"
#include "rules/sample_hands.h"
#include "rules/win_oracles.h"

namespace {

// The expected value is the verdict of the steps, which can be 0 for a hand that does split into a
// pair and groups.
struct WinCase {
  const char* hand;
  int expected;
  const char* why;
};

// In 1111111112121212131313 a true split is the pair 13, three 11, three 12 and the run 11 12 13.
// With that pair out, the steps drop the three 11 and face 11 12 12 12 12 13, which starts with
// neither a triplet nor a run, so they give the candidate up.
const WinCase kWinCases[] = {
    {"1111", 1, "two tiles: a pair"},
    {"1112", 0, "two different tiles"},
    {"1112131919", 1, "pair 19, run of three left"},
    {"1111121213131414", 1, "pair 11 leaves shape A"},
    {"1111111212121313", 1, "only the pair 13 leaves two triplets"},
    {"1112121212131919", 1, "pair 12 given up, pair 19 leaves shape C"},
    {"1111111111121313131919", 0, "triplet before run hides the 11 12 13 run"},
    {"1111111112121212131313", 0, "another split exists, but the steps never find it"},
    {"1111131315151717191933335555", 0, "seven pairs are no win"},
    {"1718193131", 1, "run at the top of a suit"},
    {"1819193131", 0, "18 19 31 is not a run"},
    {"", 0, "empty"},
    {"111", 0, "three characters"},
    {"111213141516", 0, "twelve characters"},
    {"111111121314151617181931313131", 0, "thirty characters"},
    {"1111111112131919", 1, "four equal tiles, pair 19 leaves shape D"},
    {"1112131313131919", 1, "shape E"},
    {"1112121313141919", 1, "shape B"},
    {"1111111213141516171819313131", 1, "pair 11, then runs and a triplet off the front"},
    {"1112131515", 1, "low pair"},
    {"1112131818", 1, "high pair"},
    {"1819315555", 0, "no run across suits"},
    // Pair 19 leaves shape A twice: the shapes take all twelve tiles, a complete hand.
    {"1111121213131515161617171919", 1, "remainder emptied by the shapes"},
    {"111213x1x1", 1, "a pair of odd codes is still a pair"},
    {"1112x31919", 0, "odd characters fail the run test"},
};

TEST(IsWinningHand, WorkedExamplesAndEdgeCases) {
  for (const WinCase& c : kWinCases) {
    EXPECT_EQ(IsWinningHand(c.hand), c.expected) << c.hand << ": " << c.why;
    // The oracle is held to the same table, so an error shared by both forms cannot pass as
    // agreement on these hands.
    EXPECT_EQ(LiteralIsWinningHand(c.hand), c.expected) << "oracle " << c.hand << ": " << c.why;
  }
}

// Calls visit(hand) for every sorted single-suit hand of the given size, each kind at most 4 times.
void ForEachSuitHand(char suit, int size, const std::function<void(const std::string&)>& visit) {
  // counts[k] is the number of tiles of rank k + 1. The kinds are filled from low to high, so
  // every hand comes out sorted and is visited once.
  std::array<int, 9> counts{};
  // The lambda calls itself through this variable, which is why it is a std::function captured by
  // reference and not a plain auto lambda.
  std::function<void(int, int)> place = [&](int kind, int left) {
    if (kind == 9) {
      // All nine kinds are decided; a choice that leaves tiles unplaced is dropped.
      if (left != 0) return;
      std::string hand;
      for (int k = 0; k < 9; ++k) {
        for (int c = 0; c < counts[static_cast<std::size_t>(k)]; ++c) {
          hand += suit;
          hand += static_cast<char>('1' + k);
        }
      }
      visit(hand);
      return;
    }
    for (int c = 0; c <= 4 && c <= left; ++c) {
      counts[static_cast<std::size_t>(kind)] = c;
      place(kind + 1, left - c);
    }
    counts[static_cast<std::size_t>(kind)] = 0;
  };
  place(0, size);
}

TEST(IsWinningHand, MatchesTheLiteralStepsOnEverySingleSuitHand) {
  long hands = 0;
  long wins = 0;
  long missedSplits = 0;
  // These are the sizes of a pair with none to four groups; for other sizes the length alone
  // decides.
  for (int size : {2, 5, 8, 11, 14}) {
    ForEachSuitHand('1', size, [&](const std::string& hand) {
      const int verdict = IsWinningHand(hand);
      // A fatal assertion returns only from this lambda, so the enumeration goes on with the next
      // hand and may report several failures.
      ASSERT_EQ(verdict, LiteralIsWinningHand(hand)) << hand;
      const int exact = ExactSplit(hand);
      // Only this direction is an error. A split the steps miss is counted below and does not fail
      // the test.
      ASSERT_FALSE(verdict == 1 && exact == 0) << "false win " << hand;
      ++hands;
      wins += verdict;
      missedSplits += exact == 1 && verdict == 0;
    });
  }
  std::cout << "single-suit hands " << hands << ", wins " << wins << ", true splits rejected "
            << missedSplits << "\n";
  ::testing::Test::RecordProperty("SingleSuitRejectedSplits", static_cast<int>(missedSplits));
}

long RandomHandCount() {
  // The variable overrides both defaults below. A text that does not start with a number reads as
  // 0, and the random loops then run no hands.
  if (const char* env = std::getenv("MAJIANG_RANDOM_HANDS")) return std::atol(env);
#if defined(__SANITIZE_ADDRESS__)
  // AddressSanitizer slows every hand down, so far fewer are run under it.
  return 60'000;
#else
  return 2'000'000;
#endif
}

// Random three-suit hands: complete hands of every size, near misses and hands dealt at random.
std::string RandomHand(Pcg32Random& random, long i) {
  // For i = 0, 4, 8, 12 and 16 the first case builds complete hands of 2, 5, 8, 11 and 14 tiles,
  // then starts over. Two of the four remainders fall to the default, so half of all hands are
  // dealt at random.
  switch (i % 4) {
    case 0: return CompleteHand(random, 2 + 3 * static_cast<int>((i / 4) % 5)).str();
    case 1: return NearMissHand(random).str();
    default: return DealtHand(random).str();
  }
}

TEST(IsWinningHand, MatchesTheLiteralStepsOnRandomHands) {
  Pcg32Random random(20261215);
  const long count = RandomHandCount();
  for (long i = 0; i < count; ++i) {
    const std::string hand = RandomHand(random, i);
    ASSERT_EQ(IsWinningHand(hand), LiteralIsWinningHand(hand)) << hand;
  }
}

TEST(IsWinningHand, NeverAcceptsAHandWithoutATrueSplit) {
  Pcg32Random random(7);
  const long count = RandomHandCount() / 4;
  long trueSplits = 0;
  long rejected = 0;
  for (long i = 0; i < count; ++i) {
    const std::string hand = RandomHand(random, i);
    const int verdict = IsWinningHand(hand);
    const int exact = ExactSplit(hand);
    ASSERT_FALSE(verdict == 1 && exact == 0) << "false win " << hand;
    trueSplits += exact;
    rejected += exact == 1 && verdict == 0;
  }
  std::cout << "random hands " << count << ", true splits " << trueSplits << ", rejected by the steps "
            << rejected << "\n";
  ::testing::Test::RecordProperty("RandomRejectedSplits", static_cast<int>(rejected));
}

TEST(IsWinningHand, RejectsAnyHandWithATileAddedOrRemoved) {
  Pcg32Random random(3);
  for (int i = 0; i < 1000; ++i) {
    const std::string hand = CompleteHand(random).str();
    // The added tile may leave the hand out of order. That does not matter, because the tile count
    // no longer fits a pair and groups and settles the verdict.
    EXPECT_EQ(IsWinningHand(hand + "19"), 0) << hand;
    EXPECT_EQ(IsWinningHand(hand.substr(2)), 0) << hand;
  }
}

}  // namespace

namespace {
// Codes outside the tile set take the slow path; they must still follow the steps exactly.
TEST(IsWinningHand, MatchesTheLiteralStepsOnStringsOfOtherCharacters) {
  Pcg32Random random(11);
  const char alphabet[] = "0123459x ";
  for (int i = 0; i < 200'000; ++i) {
    std::string hand;
    const int tiles = 2 + 3 * static_cast<int>(random.NextU32() % 5);
    // The size of the array includes the closing zero, so one is subtracted to keep it out of the
    // hands.
    for (int c = 0; c < 2 * tiles; ++c) hand += alphabet[random.NextU32() % (sizeof alphabet - 1)];
    if (i % 2 == 0) std::sort(hand.begin(), hand.end());  // long equal runs give pairs and shapes
    ASSERT_EQ(IsWinningHand(hand), LiteralIsWinningHand(hand)) << '"' << hand << '"';
  }
}
}  // namespace

namespace {
// The shortcut may only skip hands the full test rejects.
TEST(MayCompleteWith, NeverSkipsAWinningTile) {
  Pcg32Random random(5);
  int skipped = 0;
  for (int round = 0; round < 50000; ++round) {
    const HandString hand = WallHand(random);
    // Two characters per tile: the first 26 are the thirteen tiles held, the next two the tile
    // that may complete them.
    const std::string_view thirteen = std::string_view(hand).substr(0, 26);
    const std::string_view tile = std::string_view(hand).substr(26, 2);
    // A true answer promises nothing, so only the hands the shortcut turns down are put to the
    // full test.
    if (MayCompleteWith(thirteen, tile)) continue;
    ++skipped;
    ASSERT_EQ(IsWinningHand(WithTileSorted(thirteen, tile)), 0) << hand.view();
  }
  // Without a single skipped hand the assertion in the loop would never have run.
  EXPECT_GT(skipped, 0);
  EXPECT_FALSE(MayCompleteWith("11121314151617", "59"));
  EXPECT_TRUE(MayCompleteWith("111213141516175757", "59"));
  EXPECT_TRUE(MayCompleteWith("19", "19"));
}
}  // namespace

namespace {
// Every verdict read from a seat's counts, after any run of draws, discards and claims, is the
// verdict of its string.
TEST(IsWinningHand, ReadFromASeatsCountsGivesTheStringsVerdict) {
  Pcg32Random random(17);
  // None of these is a real tile: two codes outside the set, half a tile and one with a letter.
  // The counts must still give the string's answer.
  const std::string_view oddTiles[] = {"00", "99", "1", "5x"};
  for (int round = 0; round < 4000; ++round) {
    const HandString wall = WallHand(random);
    SeatHand seat(SortTiles(std::string_view(wall).substr(0, 26)));
    for (int turn = 0; turn < 12 && seat.size() >= 2; ++turn) {
      // This is a copy and not a view, because the seat changes below while the messages still
      // name the hand as it was before.
      const std::string hand(seat.view());
      ASSERT_EQ(IsWinningHand(seat), IsWinningHand(hand)) << hand;
      for (std::string_view tile : kTileKinds) {
        ASSERT_EQ(IsWinningHandWith(seat, tile), IsWinningHand(WithTileSorted(hand, tile))) << hand << " + " << tile;
        ASSERT_EQ(MayCompleteWith(seat, tile), MayCompleteWith(hand, tile)) << hand << " + " << tile;
      }
      for (std::string_view tile : oddTiles) {
        ASSERT_EQ(IsWinningHandWith(seat, tile), IsWinningHand(WithTileSorted(hand, tile))) << hand << " + " << tile;
        ASSERT_EQ(MayCompleteWith(seat, tile), MayCompleteWith(hand, tile)) << hand << " + " << tile;
      }
      // A pong or a kong of the tile when the seat can claim it, else a draw; then a discard.
      const HandString tile = kTileKinds[random.NextU32() % kTileKinds.size()];
      const unsigned claim = random.NextU32() % 4;
      // A pong takes two tiles from the hand, as the third is the one claimed, and goes straight
      // to the discard. From thirteen tiles that leaves 11, then 10.
      if (claim == 0 && HoldsCopies(seat.view(), tile, 2)) {
        RemoveCopies(seat, tile, 2);
      } else {
        // A kong takes three tiles and still needs a draw, so 13 becomes 10, then 11, and 10 again
        // after the discard.
        if (claim == 1 && HoldsCopies(seat.view(), tile, 3)) RemoveCopies(seat, tile, 3);
        // The tile is picked from all kinds and not from a wall, so a seat can come to hold more
        // than four of one kind.
        AddTile(seat, tile);
        ASSERT_EQ(IsWinningHand(seat), IsWinningHand(seat.view())) << hand << " drew " << tile.view();
      }
      // Positions count from 1, hence the added one.
      TakeTileOut(seat, 1 + static_cast<int>(random.NextU32() % static_cast<unsigned>(TileCount(seat))));
    }
  }
}
}  // namespace

namespace {
// The counts answer most tests on a discard from the seat's suit counts alone; hands of every size
// that split into a pair and groups, and each hand one tile short of one, must get the steps'
// verdict (mostly a win) all the same.
TEST(IsWinningHand, CountsNeverMissACompleteHand) {
  Pcg32Random random(23);
  int wins = 0;
  for (int round = 0; round < 20000; ++round) {
    const HandString complete = CompleteHand(random, 2 + 3 * (round % 5));
    // The string's verdict is the measure here and not a plain 1, since the steps reject some
    // hands that do split.
    const int verdict = IsWinningHand(complete.view());
    wins += verdict;
    ASSERT_EQ(IsWinningHand(SeatHand(complete)), verdict) << complete.view();
    for (int i = 1; i <= TileCount(complete); ++i) {
      // A fresh copy for each position, because taking a tile out changes the seat.
      SeatHand waiting(complete);
      // The tile is read from the complete hand before it is taken out; adding it back must
      // restore the verdict.
      const HandString tile(TileAt(complete, i));
      TakeTileOut(waiting, i);
      ASSERT_EQ(IsWinningHandWith(waiting, tile), verdict) << complete.view() << " waiting on " << tile.view();
    }
  }
  // At least three quarters of the hands must be wins; otherwise equal verdicts of 0 could hide a
  // missed win.
  EXPECT_GT(wins, 15000);
}
}  // namespace
