#include "core/wall.h"

#include <gtest/gtest.h>

#include <cmath>
#include <algorithm>
#include <map>
#include <vector>

#include "game/game.h"
#include "core/shuffle.h"
#include "support/game_fixture.h"

namespace {
class WallTest : public GameFixture {};

TEST_F(WallTest, ShuffleDealsEveryKindFourTimesAndLeavesSlot108Empty) {
  Pcg32Random seeded(12345);
  Game g(seeded, host);
  g.table.Wall[108] = "";
  ShuffleWall(g.table, g.random);
  std::map<std::string, int> counts;
  for (int i = 0; i < 108; ++i) ++counts[g.table.Wall[static_cast<std::size_t>(i)].str()];
  EXPECT_EQ(counts.size(), 27U);
  for (const auto& [code, count] : counts) EXPECT_EQ(count, 4) << code;
  EXPECT_TRUE(g.table.Wall[108].empty());
}

// 108 x r rounds halves to even; 108 itself becomes 107; a taken entry is found scanning upward,
// then from the bottom.
TEST_F(WallTest, ShuffleFollowsTheRoundingAndCollisionRules) {
  for (int i = 0; i < 108; ++i) random.push(0.999F);  // 107.89 -> 108 -> 107, then collisions
  ShuffleWall(game.table, game.random);
  EXPECT_EQ(game.table.Wall[0].view(), "59");    // deck entry 107
  EXPECT_EQ(game.table.Wall[1].view(), "11");    // 107 taken, nothing above: scan from 0
  EXPECT_EQ(game.table.Wall[2].view(), "12");
  EXPECT_EQ(game.table.Wall[107].view(), "58");  // the last one left is entry 106
}

TEST_F(WallTest, HalfwayDrawsRoundToEven) {
  random.push(0.5F / 108.0F);   // 0.5 -> 0
  random.push(1.5F / 108.0F);   // 1.5 -> 2
  random.push(2.5F / 108.0F);   // 2.5 -> 2, taken -> 3
  ShuffleWall(game.table, game.random);
  EXPECT_EQ(game.table.Wall[0].view(), "11");
  EXPECT_EQ(game.table.Wall[1].view(), "13");
  EXPECT_EQ(game.table.Wall[2].view(), "14");
}

// The shuffle rounds without the library call; it must round as the library does, halves to even.
TEST(ShuffleRounding, RoundsEveryDrawAsNearbyintDoes) {
  Pcg32Random random(5);
  for (int i = 0; i < 200000; ++i) {
    const float x = 108.0F * random.Next();
    ASSERT_EQ(shuffle_detail::RoundedIndex(x), static_cast<std::size_t>(std::nearbyint(x))) << x;
  }
  for (int k = 0; k < 200; ++k) {
    for (float x : {static_cast<float>(k) + 0.5F, std::nextafter(static_cast<float>(k) + 0.5F, 0.0F),
                    std::nextafter(static_cast<float>(k) + 0.5F, 1000.0F), static_cast<float>(k)}) {
      ASSERT_EQ(shuffle_detail::RoundedIndex(x), static_cast<std::size_t>(std::nearbyint(x))) << x;
    }
  }
}

// The deck's entries are kept as bits in two words; the plain scan over the entries is the rule.
// Decks of every size up to the largest, with gaps on both sides of the words' border and draws
// that land anywhere, take the same entries in the same order.
std::vector<int> ScannedShuffle(std::vector<int> deck, const std::vector<float>& draws, float scale) {
  std::vector<int> out;
  const std::size_t n = deck.size();
  for (float r : draws) {
    std::size_t k = std::min(shuffle_detail::RoundedIndex(scale * r), n - 1);
    std::size_t scanned = 0;
    for (; scanned < n && deck[k] == 0; ++scanned) k = (k + 1) % n;
    out.push_back(scanned == n ? 0 : deck[k]);
    if (scanned < n) deck[k] = 0;
  }
  return out;
}

TEST(ShuffleDeck, TakesWhatThePlainScanTakesAcrossTheWordBorder) {
  struct Entry {
    int code = 0;
    bool empty() const { return code == 0; }
  };
  Pcg32Random random(77);
  for (std::size_t n = 1; n <= kMaxShuffleDeck; ++n) {
    std::vector<int> codes(n);
    for (std::size_t j = 0; j < n; ++j) codes[j] = random.Next() < 0.2F || j == 63 ? 0 : static_cast<int>(j) + 1;
    std::vector<float> draws(n + 3);  // more draws than entries: the last find the deck empty
    for (float& draw : draws) draw = random.Next();
    const std::vector<int> expected = ScannedShuffle(codes, draws, static_cast<float>(n));

    std::vector<Entry> deck(n);
    for (std::size_t j = 0; j < n; ++j) deck[j].code = codes[j];
    std::vector<Entry> out(draws.size());
    ScriptedRandom scripted;
    for (float draw : draws) scripted.push(draw);
    ShuffleDeck<Entry>(deck, out, scripted, static_cast<float>(n));
    for (std::size_t i = 0; i < out.size(); ++i) ASSERT_EQ(out[i].code, expected[i]) << "deck of " << n << ", draw " << i;
  }
}

// Our own generator and mapping make one seed give one wall everywhere.
TEST_F(WallTest, SeedGivesTheSameWallOnEveryMachine) {
  Pcg32Random seeded(2026);
  Game g(seeded, host);
  ShuffleWall(g.table, g.random);
  std::string firstTwenty;
  for (int i = 0; i < 20; ++i) firstTwenty += g.table.Wall[static_cast<std::size_t>(i)].view();
  EXPECT_EQ(firstTwenty, "3116193332513251121156385415311313575415");
}
}  // namespace
