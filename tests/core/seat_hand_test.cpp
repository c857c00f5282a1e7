/*
 * Puts a SeatHand and a plain HandString through the same random moves and demands the same string
 * and the same answers from both. ExpectSameAnswers makes the comparison at the start and after
 * every move, with the functions that read the string as the reference. The generators mix hands
 * from play with odd codes, odd lengths and too many copies, so that the counts are also tried on
 * strings they cannot describe as ordered tiles.
 */
#include "core/seat_hand.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <vector>

#include "core/hand_ops.h"
#include "core/sort.h"
#include "core/tiles.h"

namespace {
// Codes the engine can meet besides the 27 kinds: the deal's "00", the used mark, cut and odd codes.
constexpr std::string_view kOddCodes[] = {"00", "99", "1", "5x", "40", "10", "60"};

std::string RandomCode(std::mt19937& rng) {
  if (rng() % 8 == 0) return std::string(kOddCodes[rng() % std::size(kOddCodes)]);
  return std::string(kTileKinds[rng() % kTileKinds.size()]);
}

// Mostly hands as play holds them; now and then more than four copies, or a string out of order.
std::string StartingHand(std::mt19937& rng, int round) {
  std::string hand;
  switch (round % 6) {
    case 0:
      // Up to 30 single characters, not tiles, so the length may be odd and a code may hold a
      // letter or a blank.
      for (unsigned n = rng() % 31; n > 0; --n) hand += "13559x0 "[rng() % 8];
      return hand;
    case 1:
      // 5 to 14 copies of one kind, more than the four of a real set; the code added after them
      // may also break the order.
      for (unsigned n = 5 + rng() % 10; n > 0; --n) hand += "11";
      return hand + RandomCode(rng);
    default:
      for (unsigned n = rng() % 15; n > 0; --n) hand += kTileKinds[rng() % kTileKinds.size()];
      return SortTiles(hand).str();
  }
}

// Real tiles in the order a wall deals them.
std::string ShuffledTiles(std::mt19937& rng) {
  std::string hand;
  for (unsigned n = rng() % 15; n > 0; --n) hand += kTileKinds[rng() % kTileKinds.size()];
  return hand;
}

// States the rule for ordered() apart from SeatHand: an even length, a first digit of 1, 3 or 5, a
// second of 1 to 9, and no tile below the one before it. Equal neighbours pass, and so does an
// empty hand, for which the loop does not run.
bool OrderedRealTiles(std::string_view hand) {
  if (hand.size() % 2 != 0) return false;
  for (int i = 1; i <= TileCount(hand); ++i) {
    const std::string_view tile = TileAt(hand, i);
    const bool real = (tile[0] == '1' || tile[0] == '3' || tile[0] == '5') && tile[1] >= '1' && tile[1] <= '9';
    if (!real || (i > 1 && tile < TileAt(hand, i - 1))) return false;
  }
  return true;
}

// The counts must give every answer the string gives, whatever string a test or a shown hand
// puts in.
void ExpectSameAnswers(const SeatHand& seat, const HandString& string, const std::string& step) {
  ASSERT_EQ(seat.view(), string.view()) << step;
  ASSERT_EQ(seat.ordered(), OrderedRealTiles(string)) << step;
  // The counts themselves are compared while the hand is ordered; for other strings it is enough
  // that the answers below agree.
  if (seat.ordered()) {
    // Kept step by step, as read afresh from the string.
    const SeatHand fresh(string);
    ASSERT_EQ(seat.neighbours().equal, fresh.neighbours().equal) << step;
    ASSERT_EQ(seat.neighbours().next, fresh.neighbours().next) << step;
    ASSERT_EQ(seat.held(), fresh.held()) << step;
    ASSERT_EQ(seat.pairs(), fresh.pairs()) << step;
    ASSERT_EQ(seat.fours(), fresh.fours()) << step;
  }
  ASSERT_EQ(FindFourOfAKind(seat), FindFourOfAKind(string.view())) << step;
  auto check = [&](std::string_view code) {
    // 0 and 5 lie just outside the one to four copies a real hand can hold.
    for (int n = 0; n <= 5; ++n) {
      ASSERT_EQ(HoldsCopies(seat, code, n), HoldsCopies(string.view(), code, n)) << step << " " << code << " x" << n;
    }
  };
  for (std::string_view code : kTileKinds) check(code);
  for (std::string_view code : kOddCodes) check(code);
}

TEST(SeatHand, EveryOperationLeavesTheStringAndItsCountsInStep) {
  std::mt19937 rng(20261215);
  for (int round = 0; round < 3000; ++round) {
    const std::string start = StartingHand(rng, round);
    SeatHand seat(start);
    HandString string = start;
    // The trail of moves since the start or the last deal, printed on a failure so that the round
    // can be followed by hand.
    std::string step = "start " + start;
    ExpectSameAnswers(seat, string, step);
    for (int move = 0; move < 30; ++move) {
      const int tiles = TileCount(string);
      const std::string code = RandomCode(rng);
      switch (rng() % 6) {
        case 0:
        case 1: {
          AddTile(seat, code);
          AddTile(string, code);
          step += " +" + code;
          break;
        }
        case 2: {
          // Gives -1 to tiles + 1, so positions before the first tile and after the last are tried
          // too; with 13 tiles that is -1 to 14.
          const int i = static_cast<int>(rng() % static_cast<unsigned>(tiles + 3)) - 1;
          TakeTileOut(seat, i);
          TakeTileOut(string, i);
          step += " -#" + std::to_string(i);
          break;
        }
        case 3: {
          const int n = static_cast<int>(rng() % 6);
          // About half the time this picks a tile that is really held, as a random code often is
          // not. It is a copy, so it stays the same while RemoveCopies changes the string it came
          // from.
          const std::string held = tiles > 0 && rng() % 2 == 0 ? std::string(TileAt(string, 1 + static_cast<int>(rng() % static_cast<unsigned>(tiles)))) : code;
          RemoveCopies(seat, held, n);
          RemoveCopies(string, held, n);
          step += " -" + held + "x" + std::to_string(n);
          break;
        }
        case 4: {
          std::string dealt = StartingHand(rng, static_cast<int>(rng() % 6));
          // This shuffles characters and so can break up the codes; every second deal or so is
          // replaced by whole tiles in random order.
          std::shuffle(dealt.begin(), dealt.end(), rng);
          if (rng() % 2 == 0) dealt = ShuffledTiles(rng);
          seat.assignSorted(dealt);
          string = SortTiles(dealt);
          step = "dealt " + dealt;
          break;
        }
        default:
          seat.sort();
          string = SortTiles(string);
          step += " sort";
      }
      ExpectSameAnswers(seat, string, step);
    }
  }
}

// A deal hands over the wall's slots one by one; an empty or odd slot must leave the hand the
// joined string would have made.
TEST(SeatHand, DealtCodesGiveTheHandOfTheirJoinedString) {
  std::mt19937 rng(20261217);
  for (int round = 0; round < 2000; ++round) {
    std::vector<TileCode> codes(rng() % 17);
    for (TileCode& code : codes) code = rng() % 16 == 0 ? std::string() : RandomCode(rng);
    HandString joined;
    for (const TileCode& code : codes) joined.append(code);
    // Starts from a hand that is not empty, so that tiles or counts left over from it would show
    // after the deal.
    SeatHand seat("5959");
    seat.assignSorted(codes);
    SeatHand fromString;
    fromString.assignSorted(joined.view());
    ExpectSameAnswers(seat, fromString.tiles(), "dealt " + joined.str());
  }
}

TEST(SeatHand, AssigningReplacesTheWholeHand) {
  SeatHand seat("11111111");
  EXPECT_EQ(FindFourOfAKind(seat), 1);
  seat = "1213";
  EXPECT_EQ(FindFourOfAKind(seat), 0);
  EXPECT_FALSE(HoldsCopies(seat, "11", 1));
  EXPECT_TRUE(HoldsCopies(seat, "13", 1));
  // An empty hand counts as ordered, and no bit may stay set in held().
  seat.clear();
  EXPECT_TRUE(seat.empty());
  EXPECT_TRUE(seat.ordered());
  EXPECT_EQ(seat.held(), 0U);
}
}  // namespace
