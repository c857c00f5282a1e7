#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>

#include "engine/rule_answer.h"
#include "game/game.h"
#include "game/hand_pace.h"
#include "game/hand_start.h"
#include "support/table_invariants.h"
#include "console/selfplay.h"
#include "scoring/settlement.h"
#include "support/game_fixture.h"

namespace {
long SoakHands() {
  const char* env = std::getenv("MAJIANG_SOAK_HANDS");
  return env != nullptr ? std::atol(env) : 5000;
}

class Soak : public GameFixture {};

TEST_F(Soak, ManySeededHandsKeepEveryInvariant) {
  Pcg32Random seeded(20261215);
  Game g(seeded, host);
  host.attach(g);
  // The player answers every offer by the computer seats' rule, at the first chance.
  host.onPump = [](Game& game) {
    if (const Question* q = PlayerQuestion(game)) AnswerAtWindow(game, AnswerByRule(game.seats, game.table, *q));
  };
  g.TileImagePath = MakeTileImagePaths();
  OnShuffleButtonClicked(g);
  const long hands = SoakHands();
  const auto started = std::chrono::steady_clock::now();
  for (long hand = 0; hand < hands; ++hand) {
    if (hand > 0) OnNextHandButtonClicked(g);
    const auto settlementsBefore = g.table.Stats.settlements;
    OnDealButtonClicked(g);
    host.playHand();
    ASSERT_EQ(g.table.Stats.settlements, settlementsBefore + 1) << "hand " << hand;
    const auto values = g.table.LastSettlement;
    ASSERT_EQ(values[0] + values[1] + values[2] + values[3], 0) << "hand " << hand;
    ASSERT_TRUE(IsSettled(g.table));
    ASSERT_EQ(TileHeldTwice(g), "") << "hand " << hand;
    ASSERT_EQ(HandSizeAgainstMelds(g), "") << "hand " << hand;
    ASSERT_EQ(SettlementOfALosingHand(g), "") << "hand " << hand;
    const Form& f = g.form;
    ASSERT_TRUE(f.nextHandButton.Enabled);
    for (const Control* c :
         {&f.shuffleButton, &f.dealButton, &f.pongButton, &f.kongButton, &f.passButton, &f.winButton}) {
      ASSERT_FALSE(c->Enabled) << c->name << " after hand " << hand;
    }
    // The host records every sound and socket call, which long soaks would pile up.
    host.sounds.clear();
    host.socketEvents.clear();
  }
  const std::chrono::duration<double> seconds = std::chrono::steady_clock::now() - started;
  std::printf("self-play soak: %ld hands in %.1f seconds, 0 violations\n", hands, seconds.count());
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
