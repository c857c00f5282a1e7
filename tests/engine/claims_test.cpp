/*
 * Sets hands and a last discard straight on the table, runs one claim rule through RunStep and
 * checks the melds, hands and discard it leaves. In a pong chain, a seat that claims also
 * discards, and that new discard is what the next seat is tested against. The kong tests also fix
 * the replacement tile in advance, since it decides whether the seat discards or wins.
 */
#include "engine/claims.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "rules/rules_table.h"
#include "view/view_ops.h"

namespace {

class ClaimPongsTest : public RulesTable {
 protected:
  // An offer takes both buttons and the phase together.
  bool HumanOfferedPong() const {
    return game.form.pongButton.Enabled && game.form.passButton.Enabled && game.table.Phase == HandPhase::ClaimOffer;
  }
  long PongSounds() const { return std::count(host.sounds.begin(), host.sounds.end(), "sound/碰.wav"); }
};

// Two-tile hands left after a pong discard their second tile (the scripted random gives 0).
TEST_F(ClaimPongsTest, PongChainPassesEachDiscardToTheNextSeat) {
  // Seat 1 takes 15 and discards 33, seat 2 takes that and discards 59, seat 3 takes that and
  // discards 12. Seat 0 holds two 12s, so the missing offer below is not for want of a pair.
  SetHands({"12125959", "15153333", "33335559", "11125959"});
  game.table.LastDiscard = "15";
  game.table.LastDiscarder = 0;
  RunStep(game, host, [&] { return ClaimPongs(game.play); });
  EXPECT_EQ(MeldTile(game.table, 1, 1), "15");
  EXPECT_EQ(MeldTile(game.table, 2, 1), "33");  // seat 1's discard, not the human's 15
  EXPECT_EQ(MeldTile(game.table, 3, 1), "59");
  EXPECT_EQ(game.table.Hand[3].view(), "11");
  EXPECT_EQ(game.table.LastDiscard.view(), "12");
  EXPECT_EQ(game.table.LastDiscarder, 3);
  EXPECT_EQ(game.table.CurrentSeat, 3);
  EXPECT_EQ(game.table.Stats.pongs, 3U);
  EXPECT_EQ(PongSounds(), 3);
  EXPECT_FALSE(HumanOfferedPong());  // a chain from a human discard never comes back to seat 0
}

TEST_F(ClaimPongsTest, LaterSeatIsTestedAgainstTheNewDiscardOnly) {
  // Seat 2 holds a pair of 15, but seat 1 has taken that tile and put down 33 by the time seat 2
  // is tested.
  SetHands({"", "15153333", "15155559", ""});
  game.table.LastDiscard = "15";
  game.table.LastDiscarder = 0;
  RunStep(game, host, [&] { return ClaimPongs(game.play); });
  EXPECT_EQ(MeldCount(game.table, 1), 1);
  EXPECT_EQ(MeldCount(game.table, 2), 0);
  EXPECT_EQ(game.table.LastDiscard.view(), "33");
}

// The player's pong of the chain's last discard is asked in that discard's own claim phase.
TEST_F(ClaimPongsTest, ComputerSeatsPongInAChainAndOfferThePlayerNothing) {
  SetHands({"1133335559", "15153333", "", "1112131955"});
  game.table.LastDiscard = "15";
  game.table.LastDiscarder = 2;
  RunStep(game, host, [&] { return ClaimPongs(game.play); });
  EXPECT_EQ(MeldTile(game.table, 1, 1), "15");
  EXPECT_EQ(game.table.LastDiscard.view(), "33");
  EXPECT_FALSE(HumanOfferedPong());
  EXPECT_EQ(game.table.Hand[0].view(), "1133335559");
}

TEST_F(ClaimPongsTest, CodesThatStraddleTwoTilesAreNoPair) {
  // In "13131559" the characters 31 occur twice, but across the borders of the tiles 13 13 15 59,
  // so there is no pong. The second hand ends in two real 31 tiles.
  const struct {
    const char* hand;
    int melds;
  } cases[] = {{"13131559", 0}, {"1313153131", 1}};
  for (const auto& c : cases) {
    // The table is shared by both cases, so melds from an earlier one must not be counted.
    game.table.Melds[1] = {};
    SetHands({"", c.hand, "", ""});
    game.table.LastDiscard = "31";
    game.table.LastDiscarder = 0;
    RunStep(game, host, [&] { return ClaimPongs(game.play); });
    EXPECT_EQ(MeldCount(game.table, 1), c.melds) << c.hand;
  }
}

class DeclareExposedKongTest : public RulesTable {};

TEST_F(DeclareExposedKongTest, ExposedKongFollowsAPongInTheMeldRecord) {
  Melds(1, {"15"});
  // The three 33s go to the meld, the 19 comes in and the 59 goes out, which leaves seven tiles
  // beside the two melds.
  game.table.Hand[1] = "11121333333339555559";
  game.table.LastDiscard = "33";
  game.table.LastDiscarder = 0;
  game.table.CurrentSeat = 0;
  Replacements({"19"});
  RunStep(game, host, [&] { return DeclareExposedKong(game.play, 1); });
  EXPECT_EQ(MeldCount(game.table, 1), 2);
  EXPECT_EQ(MeldTile(game.table, 1, 1), "15");
  EXPECT_EQ(MeldTile(game.table, 1, 2), "33");
  EXPECT_EQ(KongCount(game.table, 1), 0);  // a kong of a discard is not counted
  EXPECT_EQ(game.table.CurrentSeat, 0);
  EXPECT_EQ(game.table.LastDiscarder, 1);
  EXPECT_EQ(game.table.Hand[1].view(), "11121319395555");  // 59 discarded after the replacement 19
  EXPECT_EQ(game.table.Stats.kongs, 1U);
  // With four places to a meld, index 7 is the last place of the second one, which a meld of three
  // tiles does not need.
  EXPECT_TRUE(IsVisible(game.form.MeldArea(1), 4 * 2 - 1));
}

TEST_F(DeclareExposedKongTest, ReplacementThatCompletesTheHandStillDrawsTheMeld) {
  // Without its three 33s the hand is 11 12 13 19, and the replacement 19 makes the pair. The
  // winner gets the plain 6, as the kong of a discard adds nothing.
  game.table.Hand[3] = "11121319333333";
  game.table.LastDiscard = "33";
  game.table.LastDiscarder = 2;
  game.table.DiscardCount = 9;
  Replacements({"19"});
  RunStep(game, host, [&] { return DeclareExposedKong(game.play, 3); });
  EXPECT_TRUE(IsSettled(game.table));
  EXPECT_EQ(Settled(), (std::array<int, 4>{-2, -2, -2, 6}));
  EXPECT_TRUE(IsVisible(game.form.MeldArea(3), 4 * 1 - 1));
  EXPECT_EQ(game.table.Hand[3].view(), "1112131919");  // no discard
}

}  // namespace
