#include <gtest/gtest.h>

#include <array>
#include <cstdlib>

#include "core/game.h"
#include "core/hand_ops.h"
#include "engine/hand_start.h"
#include "engine/selfplay.h"
#include "scoring/settlement.h"
#include "support/game_fixture.h"

namespace {
long SoakHands() {
  const char* env = std::getenv("MAJIANG_SOAK_HANDS");
  return env != nullptr ? std::atol(env) : 5000;
}

// No tile is ever handed out twice: per kind, the hands, the undrawn wall and three tiles per
// meld never exceed four.
void ExpectNoTileTwice(const Game& g) {
  for (std::string_view kind : kTileKinds) {
    int count = 0;
    for (const HandString& hand : g.Hand) {
      for (int i = 1; i <= TileCount(hand); ++i) count += TileAt(hand, i) == kind ? 1 : 0;
    }
    for (int slot = g.WallPos; slot < 108; ++slot) count += g.Wall[static_cast<std::size_t>(slot)] == kind ? 1 : 0;
    for (int s = 0; s < 4; ++s) {
      for (int m = 1; m <= MeldCount(g, s); ++m) count += g.MeldRow[static_cast<std::size_t>(s)][static_cast<std::size_t>(m)] == kind ? 3 : 0;
    }
    ASSERT_LE(count, 4) << kind;
  }
}

void ExpectHandSizesFitTheMelds(const Game& g) {
  for (int s = 0; s < 4; ++s) {
    const int tiles = TileCount(g.Hand[static_cast<std::size_t>(s)]);
    const int melds = MeldCount(g, s);
    EXPECT_TRUE(tiles == 13 - 3 * melds || tiles == 14 - 3 * melds) << "seat " << s << " " << tiles << " " << melds;
  }
}

class Soak : public GameFixture {};

TEST_F(Soak, ManySeededHandsKeepEveryInvariant) {
  Pcg32Random seeded(20261215);
  Game g(seeded, host);
  host.attach(g);
  g.autoPlay = true;
  g.QuadPatterns = MakeQuadPatterns();
  g.TileImagePath = MakeTileImagePaths();
  Command2_Click(g);
  const long hands = SoakHands();
  for (long hand = 0; hand < hands; ++hand) {
    if (hand > 0) Command8_Click(g);
    const auto settlementsBefore = g.stats.settlements;
    Command3_Click(g);
    ASSERT_EQ(g.stats.settlements, settlementsBefore + 1) << "hand " << hand;
    const auto values = HandResultValues(g);
    ASSERT_EQ(values[0] + values[1] + values[2] + values[3], 0) << "hand " << hand;
    ASSERT_EQ(g.HandOver, 1);
    ExpectNoTileTwice(g);
    ExpectHandSizesFitTheMelds(g);
    const Form& f = g.form;
    ASSERT_TRUE(f.Command8.Enabled);
    for (const Control* c : {&f.Command2, &f.Command3, &f.Command4, &f.Command5, &f.Command6, &f.Command7}) {
      ASSERT_FALSE(c->Enabled) << c->name << " after hand " << hand;
    }
  }
}

// The outcomes of a seed are pinned: our own generator and float mapping make them the same on
// every machine, so a changed checksum means a changed rule.
TEST(SelfPlay, SameSeedGivesTheSameChecksum) {
  const SelfPlayResult a = PlaySelfPlay(300, 42);
  const SelfPlayResult b = PlaySelfPlay(300, 42);
  EXPECT_EQ(a.checksum, b.checksum);
  EXPECT_EQ(a.checksum, 0x6aeffb9933b48bb6ULL);
  EXPECT_EQ(a.stats.settlements, 300U);
  EXPECT_EQ(a.totals[0] + a.totals[1] + a.totals[2] + a.totals[3], 0);
  EXPECT_NE(PlaySelfPlay(300, 43).checksum, a.checksum);
}
}  // namespace
