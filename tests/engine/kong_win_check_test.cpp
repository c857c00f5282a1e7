#include "engine/kong_win_check.h"

#include <gtest/gtest.h>

#include "advice/strong_play.h"
#include "engine/hand_driver.h"
#include "rules/rules_table.h"

namespace {
void CheckAfterKongBy(Game& g, int maker) {
  StartStep(g.play, [&] { return CheckWinsAfterKong(g.play, maker); });
}

using Values = std::array<int, 4>;

struct KongWinCase {
  const char* name;
  std::array<const char*, 4> hands;
  int drawer;
  const char* lastDiscard;
  int lastDiscarder;
  std::array<int, 4> kongs;
  bool settled;
  Values values;
  bool humanOffer;
};

const KongWinCase kCases[] = {
    {"ComputerSelfDrawWithOneKong", {"", "", "1112131415161717191919", ""}, 2, "00", 1, {0, 0, 1, 0},
     true, {-3, -3, 9, -3}, false},
    {"FourteenTilesCountOnlyForTheDrawer", {"1111121213131414151516161717", "", "", ""}, 1, "00", 1, {},
     false, {}, false},
    {"FourteenTilesOfTheDrawerAreTested", {"", "", "", "1111121213131414151516161717"}, 3, "00", 1, {},
     true, {-2, -2, -2, 6}, false},
    {"DiscardWinOfSeatOne", {"", "11121315", "", ""}, 1, "15", 3, {}, true, {0, 1, 0, -1}, false},
    {"FirstInOrderWinsWhenSeveralCan", {"", "11121315", "15313233", "15555657"}, 0, "15", 0, {},
     true, {-1, 1, 0, 0}, false},
    {"OrderAfterSeatTwoDiscardsStartsAtOne", {"", "11121315", "", "15555657"}, 2, "15", 2, {0, 2, 0, 0},
     true, {0, 3, -3, 0}, false},
    {"HumanDiscardIsNeverOfferedBack", {"11121315", "", "", ""}, 0, "15", 0, {}, false, {}, false},
    {"UnknownDiscarderServesNobody", {"", "11121315", "", ""}, 0, "15", 7, {}, false, {}, false},
    {"SelfDrawEndsTheCheckBeforeDiscards", {"", "1112131515", "11121315", ""}, 2, "15", 3, {},
     true, {-2, 6, -2, -2}, false},
    {"HumanDiscardWinIsOffered", {"11121315", "", "", ""}, 1, "15", 1, {}, false, {}, true},
};

class KongWinCheckTest : public RulesTable, public ::testing::WithParamInterface<KongWinCase> {};

TEST_P(KongWinCheckTest, SettlesOrOffersTheWin) {
  const KongWinCase& c = GetParam();
  for (int s = 0; s < 4; ++s) {
    game.table.Hand[static_cast<std::size_t>(s)] = c.hands[static_cast<std::size_t>(s)];
    game.table.Melds[static_cast<std::size_t>(s)].kongs = c.kongs[static_cast<std::size_t>(s)];
  }
  game.table.LastDrawer = c.drawer;
  game.table.LastDiscard = c.lastDiscard;
  game.table.LastDiscarder = c.lastDiscarder;
  CheckAfterKongBy(game, c.drawer);
  EXPECT_EQ(IsSettled(game.table), c.settled);
  if (c.settled) {
    EXPECT_EQ(Settled(), c.values);
  }
  EXPECT_EQ(HumanOfferedWin(), c.humanOffer);
}

INSTANTIATE_TEST_SUITE_P(Cases, KongWinCheckTest, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

class KongWinCheckFixture : public RulesTable {};

TEST_F(KongWinCheckFixture, HumanSelfDrawIsOfferedAndTheCheckGoesOn) {
  SetHands({"1112131415161717191919", "1113151719", "1113151719", "1113151719"});
  game.table.LastDrawer = 0;
  CheckAfterKongBy(game, 0);
  EXPECT_TRUE(HumanOfferedWin());
  EXPECT_FALSE(IsSettled(game.table));
  EXPECT_EQ(game.table.Stats.winTests, 4U);  // seats 1 to 3 were still tested after the offer
}

TEST_F(KongWinCheckFixture, TakesEveryDiscardResultBeforeActing) {
  SetHands({"11121315", "11121315", "15313233", "15555657"});
  game.table.LastDiscard = "15";
  game.table.LastDiscarder = 3;
  CheckAfterKongBy(game, 2);
  EXPECT_EQ(game.table.Stats.winTests, 4U);  // the discarder's hand too, though never acted on
  EXPECT_EQ(Settled(), (Values{0, 1, 0, -1}));  // the offer to seat 0 does not stop seat 1
}

TEST_F(KongWinCheckFixture, DoesNothingOnceTheHandIsOver) {
  game.table.Hand[1] = "1112131515";
  game.table.Phase = HandPhase::Settled;
  CheckAfterKongBy(game, 1);
  EXPECT_EQ(game.table.Stats.winTests, 0U);
  EXPECT_FALSE(game.form.winButton.Enabled);
}

// A strong seat declines a win on an early discard, to draw its own; the win check after a later
// kong used to settle that same win all the same. It asks the seat's rule now, as the claim does.
TEST_F(KongWinCheckFixture, StrongSeatsWinOnTheDiscardOnlyWhenTheirRuleTakesIt) {
  struct Case {
    int wallLeft;
    bool taken;
  };
  // Declined first: it leaves the table as it was for the next case.
  for (const Case c : {Case{40, false}, Case{4, true}}) {
    Game& g = game;
    g.settings.strongOpponents = true;
    g.table.Hand[1] = "11121331323351525355565719";  // a lone 19 waits for its pair
    g.table.LastDiscard = "19";
    g.table.LastDiscarder = 3;
    g.table.WallLeft = c.wallLeft;
    EXPECT_EQ(g.seats.takesClaim(g.table, 1, ClaimStage::Win), c.taken) << c.wallLeft;
    CheckAfterKongBy(g, 2);
    EXPECT_EQ(IsSettled(g.table), c.taken) << c.wallLeft;
  }
}

}  // namespace
