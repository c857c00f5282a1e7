#include "advice/strong_rule.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "advice/hand_distance.h"
#include "advice/tile_efficiency.h"
#include "advice/waits.h"
#include "core/random.h"

namespace {
int Kind(std::string_view code) { return KindIndex(code); }

// Every copy not in the hand is unseen, as at the deal.
TileCounts UnseenBeside(std::string_view hand) {
  const TileCounts held = CountTiles(hand);
  TileCounts unseen{};
  for (std::size_t k = 0; k < unseen.size(); ++k) unseen[k] = static_cast<std::uint8_t>(4 - held[k]);
  return unseen;
}

TileCounts Seen(TileCounts unseen, std::string_view code) {
  unseen[static_cast<std::size_t>(Kind(code))] = 0;
  return unseen;
}

TEST(HandDistance, CountsTheTilesShortOfAWin) {
  struct Case {
    const char* hand;
    int tilesShort;
  };
  for (const Case& c : {Case{"1111", 0}, Case{"1112", 1}, Case{"11113131", 1},
                        Case{"1112133132335152535555575859", 0}, Case{"11121314151617181931323355", 1},
                        Case{"11121331323351525355551939", 2}, Case{"1113151719313335373951535557", 5}}) {
    EXPECT_EQ(TilesShort(CountTiles(c.hand)), c.tilesShort) << c.hand;
  }
}

// Random hands built from a pair and groups are complete by groups; one tile out, the outlook
// must agree with the winning-hand test: one short exactly when some tile completes the hand
// under that test, the useful copies being those of the waiting tiles.
TEST(HandDistance, AgreesWithTheWinningTestOneTileShort) {
  Pcg32Random random(5);
  for (int trial = 0; trial < 3000; ++trial) {
    TileCounts hand{};
    const auto add = [&](int kind, int copies) {
      for (int c = 0; c < copies; ++c) ++hand[static_cast<std::size_t>(kind)];
    };
    add(static_cast<int>(random.NextU32() % 27), 2);
    for (int g = 0; g < 4; ++g) {
      const int suit = static_cast<int>(random.NextU32() % 3);
      if (random.NextU32() % 2 == 0) {
        add(9 * suit + static_cast<int>(random.NextU32() % 9), 3);
      } else {
        const int low = 9 * suit + static_cast<int>(random.NextU32() % 7);
        for (int r = 0; r < 3; ++r) add(low + r, 1);
      }
    }
    bool possible = true;
    for (std::uint8_t n : hand) possible = possible && n <= 4;
    if (!possible) continue;
    ASSERT_EQ(TilesShort(hand), 0) << HandOf(hand).view();
    std::vector<int> held;
    for (int k = 0; k < 27; ++k) {
      if (hand[static_cast<std::size_t>(k)] > 0) held.push_back(k);
    }
    --hand[static_cast<std::size_t>(held[random.NextU32() % held.size()])];
    const HandString short1 = HandOf(hand);
    const TileCounts unseen = UnseenBeside(short1.view());
    const Outlook outlook = OutlookOf(hand, unseen);
    // A fifth copy of a kind held four times is no tile to wait for.
    int waits = 0;
    int copies = 0;
    for (std::string_view w : WaitingTiles(short1.view())) {
      if (hand[static_cast<std::size_t>(Kind(w))] == 4) continue;
      ++waits;
      copies += unseen[static_cast<std::size_t>(Kind(w))];
    }
    ASSERT_EQ(outlook.tilesShort, waits == 0 ? 2 : 1) << short1.view();
    ASSERT_EQ(outlook.useful, copies) << short1.view();
  }
}

// Each discard keeps the hand closest to a win with the most unseen copies to come; a wait on a
// tile the player can see all of is worth nothing.
TEST(StrongRule, GivesUpTheTileThatKeepsTheHandClosest) {
  const std::string twoSingles = "1112133132335152535556571939";  // ready on 19 or on 39, 3 copies each
  struct Case {
    std::string hand;
    TileCounts unseen;
    const char* discard;
  };
  const std::vector<Case> cases = {
      {"1112133132335152535555575839", UnseenBeside("1112133132335152535555575839"), "39"},  // ready on 56 and 59
      // two open pairs of neighbours (8 copies each) outlast the edge 18 19 (4)
      {"1415181931323351525355565959", UnseenBeside("1415181931323351525355565959"), "18"},
      {twoSingles, UnseenBeside(twoSingles), "19"},  // equal: the lower code
      {twoSingles, Seen(UnseenBeside(twoSingles), "39"), "39"},
      {twoSingles, Seen(UnseenBeside(twoSingles), "19"), "19"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(KindCode(StrongDiscard(CountTiles(c.hand), c.unseen)), c.discard) << c.hand;
  }
}

TEST(StrongRule, ClaimsOnlyWhatBringsTheHandCloser) {
  struct Case {
    const char* hand;  // waiting size
    const char* discard;
    bool pong;
    bool kong;
  };
  for (const Case& c : {
           Case{"11121331323351525355551939", "55", true, false},   // the pong leaves it ready
           Case{"11121331323351525357575959", "57", false, false},  // ready already
           Case{"11131313313233515253575919", "13", false, true},   // a triplet that stands alone
           Case{"11121313131415313233515259", "13", false, false},  // three 13 held in runs
           Case{"11121331323351525357591939", "55", false, false},  // holds none
       }) {
    const TileCounts hand = CountTiles(c.hand);
    const TileCounts unseen = UnseenBeside(c.hand);
    EXPECT_EQ(StrongTakesPong(hand, Kind(c.discard), unseen), c.pong) << c.hand;
    EXPECT_EQ(StrongTakesKong(hand, Kind(c.discard), unseen), c.kong) << c.hand;
  }
}

TEST(StrongRule, DeclaresAnOwnKongOnlyOfTilesTheHandDoesNotNeed) {
  const char* apart = "1111111131323351525357591939";
  const char* inARun = "1111111112133132335152535759";
  EXPECT_TRUE(StrongTakesOwnKong(CountTiles(apart), Kind("11"), UnseenBeside(apart)));
  EXPECT_FALSE(StrongTakesOwnKong(CountTiles(inARun), Kind("11"), UnseenBeside(inARun)));
  EXPECT_FALSE(StrongTakesOwnKong(CountTiles(apart), Kind("55"), UnseenBeside(apart))) << "none held";
}

// A win on a discard brings 1, a self-draw 6: early in the hand the seat waits for its own
// draw; late, or with a kong that raises the discard win as well, it takes the discard.
TEST(StrongRule, TakesADiscardWinWhenASelfDrawIsNotWorthMore) {
  const char* ready = "11121331323351525355565719";  // a lone 19 waits for its pair
  const TileCounts hand = CountTiles(ready);
  const TileCounts unseen = UnseenBeside(ready);
  EXPECT_FALSE(StrongTakesDiscardWin(hand, unseen, 50, 0));
  EXPECT_TRUE(StrongTakesDiscardWin(hand, unseen, 4, 0));
  EXPECT_TRUE(StrongTakesDiscardWin(hand, Seen(unseen, "19"), 50, 0)) << "no copy left to draw";
}
}  // namespace
