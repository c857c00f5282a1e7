/*
 * Checks which tile a computer seat throws away, and how the discard step moves that tile from the
 * hand to the table. ChooseDiscard is tested first on strings and on seat counts, with scripted
 * random numbers so that the coin toss is repeatable. ComputerDiscard is then run on a game
 * fixture, where the hand, the discard fields and the host's clock show the result.
 */
#include "rules/discard_choice.h"

#include "engine/discards.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <random>
#include <string>

#include "game/pause.h"
#include "core/seat_hand.h"
#include "core/sort.h"
#include "core/wall.h"
#include "support/game_fixture.h"
#include "support/scripted_random.h"

namespace {

// A hand is two characters per tile, in sorted order. The expected value is the tile's position
// counted from 1, not its code.
struct ChoiceCase {
  const char* hand;
  int expected;
  const char* why;
};

// In the first case the tiles are 11 12 15 18 18. The 15 is three above 12 and three below 18, so
// position 3 is chosen.
const ChoiceCase kChoiceCases[] = {
    {"1112151818", 3, "middle tile three away from both neighbours"},
    {"1114151616", 1, "lowest tile three below the next"},
    {"1113151617", 5, "a gap of exactly two does not leave the lowest tile alone"},
    {"1113161919", 3, "a middle tile needs gaps above two on both sides"},
    {"1112131415", 5, "the top of a run goes when the two highest differ"},
    {"1112133333", 1, "nothing alone: the first tile"},
    {"1931313536", 1, "a lone tile of another suit"},
    {"1111131315151717191931313333", 1, "seven pairs: no tile alone"},
    {"1115191919", 1, "a lone lowest tile goes before a lone middle tile"},
    {"1115191959", 1, "a lone lowest tile goes before a lone highest tile"},
    {"1112165959", 3, "a middle tile alone between two suits"},
    {"1112141659", 5, "highest alone"},
    {"1112141555555555", 1, "the highest pair is never broken"},
    {"1112131619353838", 4, "the first lone middle tile in order"},
};

TEST(ChooseDiscard, ChoosesTheTileTheRulesPick) {
  for (const ChoiceCase& c : kChoiceCases) {
    ScriptedRandom random;
    EXPECT_EQ(ChooseDiscard(c.hand, random), c.expected) << c.hand << ": " << c.why;
    EXPECT_EQ(ChooseDiscard(SeatHand(c.hand), random), c.expected) << "from the counts " << c.hand << ": " << c.why;
  }
}

// The seats choose from their counts; every hand a wall deals must get the string's choice.
TEST(ChooseDiscard, FromASeatsCountsChoosesAsFromItsString) {
  std::mt19937 rng(31);
  std::array<TileCode, 108> wall = FreshTileSet();
  for (int round = 0; round < 20000; ++round) {
    std::shuffle(wall.begin(), wall.end(), rng);
    HandString hand;
    // One to 14 tiles, so hand sizes that a real turn never has are compared too.
    const int tiles = 1 + static_cast<int>(rng() % 14);
    for (int i = 0; i < tiles; ++i) hand.append(wall[static_cast<std::size_t>(i)]);
    // The choice looks at neighbouring tiles, so the string must be sorted as the seat's counts
    // are.
    hand = SortTiles(hand);
    // A two-tile hand draws a number in each of the two calls. Both get 0.7, so the toss cannot
    // make them differ.
    ScriptedRandom random({0.7F, 0.7F});
    ASSERT_EQ(ChooseDiscard(SeatHand(hand), random), ChooseDiscard(hand, random)) << hand.view();
  }
}

TEST(ChooseDiscard, TwoTilesTossACoinStrictlyAboveOneHalf) {
  // 0.50000006F is the next float above one half. It already picks the first tile, while exactly
  // one half picks the second.
  const struct {
    float r;
    int expected;
  } tosses[] = {{0.5F, 2}, {0.50000006F, 1}, {0.0F, 2}, {0.99F, 1}};
  for (const auto& t : tosses) {
    ScriptedRandom random({t.r});
    EXPECT_EQ(ChooseDiscard("1111", random), t.expected) << t.r;
  }
}

TEST(ChooseDiscard, OnlyTwoTileHandsDrawARandomNumber) {
  ScriptedRandom random({0.9F});
  ChooseDiscard("1112151818", random);
  EXPECT_FLOAT_EQ(random.Next(), 0.9F);  // still unused
}

class ComputerDiscardTest : public GameFixture {};

TEST_F(ComputerDiscardTest, TakesTheChosenTileOutAndPutsItOnTheTable) {
  game.table.Hand[2] = "1112151818";
  game.table.DiscardCount = 4;
  game.table.LastDiscarder = 0;
  RunStep(game, host, [&] { return ComputerDiscard(game.play, 2); });
  EXPECT_EQ(game.table.LastDiscard.view(), "15");
  EXPECT_EQ(game.table.LastDiscarder, 2);
  EXPECT_EQ(game.table.Hand[2].view(), "11121818");
  EXPECT_EQ(game.table.DiscardCount, 5);
}

// After the glide's own pause comes the step's pause, with the tile out of the hand throughout.
TEST_F(ComputerDiscardTest, PausesAfterTheDiscard) {
  game.table.Hand[3] = "1112131415";
  // Twenty times 12 is 240, so one pause lasts until 240 on the host's clock and two until 480.
  game.form.speedBar.Value = 12;
  std::string handInSecondPause;
  host.onPump = [&](Game& g) {
    // Past 240 the second pause is running. The check for empty keeps the first sighting, so later
    // pumps cannot overwrite it.
    if (host.now() > 240 && handInSecondPause.empty()) handInSecondPause = std::string(g.table.Hand[3].view());
  };
  RunStep(game, host, [&] { return ComputerDiscard(game.play, 3); });
  EXPECT_EQ(handInSecondPause, "11121314");
  EXPECT_EQ(host.now(), 480);  // two pauses of twenty times the speed setting
}

}  // namespace
