#include "rules/ordered_tiles.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "core/random.h"
#include "rules/sample_hands.h"

namespace {

using ordered_tiles::Neighbours;

struct ReadCase {
  const char* hand;
  bool ordered;
  std::uint32_t equal;
  std::uint32_t next;
};

const ReadCase kReadCases[] = {
    {"1112131919", true, 0b1000, 0b0011},
    {"1718193131", true, 0b1000, 0b0011},  // 19 to 31 is apart
    {"1111111112131313191919", true, 0b1101100111, 0b0000011000},
    {"5959595959595959595959595959", true, 0x1FFF, 0},
    {"1112131515", true, 0b1000, 0b0011},
    {"1211131919", false, 0, 0},  // out of order
    {"1112131717", true, 0b1000, 0b0011},
    {"1112137171", false, 0, 0},  // suit 7
    {"1112131910", false, 0, 0},  // rank 0
    {"111213191:", false, 0, 0},  // rank past 9
    {"1112132929", false, 0, 0},  // suit 2
    {"111213x1x1", false, 0, 0},
};

TEST(OrderedTiles, ReadsNeighboursOfAscendingRealTilesOnly) {
  for (const ReadCase& c : kReadCases) {
    for (const auto& read : {ordered_tiles::Read, ordered_tiles::ReadOneByOne}) {
      const auto neighbours = read(c.hand);
      ASSERT_EQ(neighbours.has_value(), c.ordered) << c.hand;
      if (!neighbours) continue;
      EXPECT_EQ(neighbours->equal, c.equal) << c.hand;
      EXPECT_EQ(neighbours->next, c.next) << c.hand;
    }
  }
}

// The reader that takes all tiles at once must agree with the one that takes them one by one
// on every length, on hands in and out of order, and with any character in any place.
TEST(OrderedTiles, AllAtOnceMatchesOneByOne) {
  Pcg32Random random(17);
  const auto same = [](const std::string& hand) {
    const auto fast = ordered_tiles::Read(hand);
    const auto plain = ordered_tiles::ReadOneByOne(hand);
    ASSERT_EQ(fast.has_value(), plain.has_value()) << hand;
    if (!fast) return;
    EXPECT_EQ(fast->equal, plain->equal) << hand;
    EXPECT_EQ(fast->next, plain->next) << hand;
  };
  for (int i = 0; i < 100'000; ++i) {
    const int tiles = 5 + 3 * static_cast<int>(random.NextU32() % 4);
    std::string hand = CompleteHand(random, tiles).str();
    same(hand);
    hand[random.NextU32() % hand.size()] = static_cast<char>(random.NextU32() % 256);
    same(hand);
    std::swap(hand[0], hand[hand.size() - 2]);
    same(hand);
  }
}

}  // namespace
