// Clicks that arrive inside the table's pauses, at the moments a quick player makes them. Each
// case once broke the table: a win paid on a hand that does not win, a pong outside the claim
// stage that let the turn pass while the player still had to discard, a kong of the player's own
// discard.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "core/hand_ops.h"
#include "support/table_invariants.h"
#include "engine/table_scenario.h"

namespace {
class QuickClicks : public TableScenario {
 protected:
  // Runs the hand with the player's policy and checks the invariants at every moment.
  void PlayWith(std::function<void(Game&)> policy) {
    host.onPump = [this, policy](Game& g) {
      for (const std::string& fault : {TileHeldTwice(g), HandSizeAgainstMelds(g), TwoSeatsDueToDiscard(g)}) {
        if (!fault.empty() && violation.empty()) violation = fault;
      }
      policy(g);
    };
    Play();
  }

  std::string violation;
};

// Seat 2 draws its fourth 56 and declares the kong; its replacement tile leaves it discarding 58.
// The player waits on 59, which seat 1 threw before: the win check after the kong offers that win.
constexpr std::array<const char*, 4> kKongHands = {"11121331323351525315161759", "11121314151617181933353739",
                                                   "56565637373955581314343638", "11141719353851545712363918"};

struct KongWinCase {
  const char* name;
  bool takeTheOffer;  // the player answers the offer after the kong, or waits for a later discard
  const char* result;
};

class WinOfferAfterAComputerKong : public QuickClicks, public ::testing::WithParamInterface<KongWinCase> {};

TEST_P(WinOfferAfterAComputerKong, IsAnsweredBeforeTheSeatDiscardsAndNeverPaysAnotherTile) {
  SetUpTable(kKongHands, {"56"}, 2);
  game.table.Wall[106] = "18";
  game.table.LastDiscard = "59";
  game.table.LastDiscarder = 1;
  const bool take = GetParam().takeTheOffer;
  PlayWith([take](Game& g) {
    if (!g.form.winButton.Enabled) return;
    if (g.table.LastDiscarder == 1) {
      take ? OnWinButtonClicked(g) : OnPassButtonClicked(g);
    } else {
      OnWinButtonClicked(g);  // on seat 2's 58, which does not complete the hand
    }
  });
  EXPECT_EQ(violation, "");
  EXPECT_EQ(SettlementOfALosingHand(game), "");
  EXPECT_EQ(HandResult(), GetParam().result);
}

INSTANTIATE_TEST_SUITE_P(Answers, WinOfferAfterAComputerKong,
                         ::testing::Values(KongWinCase{"Passed", false, "0 0 0 0"},
                                           KongWinCase{"Taken", true, "1 -1 0 0"}),
                         [](const ::testing::TestParamInfo<KongWinCase>& info) { return info.param.name; });

// Seat 1 throws 59, seat 2 pongs it and throws 31, of which the player holds two. The player
// presses pong whenever it shows and takes a second before each discard.
TEST_F(QuickClicks, PongOfferedAfterAComputerPongActsOnlyWhenTheTableWaitsForIt) {
  SetUpTable({"31311112131516175657581419", "11121314151617181933353739", "59593135363738395152535455",
              "12131415161718193233343639"},
             {"59", "58"}, 1);
  std::int64_t dueSince = -1;
  PlayWith([this, &dueSince](Game& g) {
    if (g.form.pongButton.Enabled) OnPongButtonClicked(g);
    if (!IsDueToDiscard(g.table.Hand[0].size())) {
      dueSince = -1;
    } else if (dueSince < 0) {
      dueSince = host.now();
    } else if (host.now() - dueSince >= 1000) {
      OnHandTileClicked(g, 0);
    }
  });
  EXPECT_EQ(violation, "");
  EXPECT_FALSE(host.hung);
  EXPECT_EQ(MeldCount(game.table, 0), 1);
  EXPECT_EQ(MeldTile(game.table, 0, 1), "31");
  EXPECT_EQ(HandResult(), "0 0 0 0");
}

// Offered the concealed kong of 17, the player throws a 17 instead and presses kong in the pause
// that follows.
TEST_F(QuickClicks, KongPressedAfterDiscardingTheKongTileClaimsNothing) {
  SetUpTable({"17171711121331323351525359", "11121314151618193335373955", "31353637383951525354555658",
              "12131415161819323334363859"},
             {"17"}, 0);
  game.table.Wall[106] = "18";
  PlayWith([](Game& g) {
    if (g.form.kongButton.Enabled && IsDueToDiscard(g.table.Hand[0].size())) {
      for (int i = 1; i <= TileCount(g.table.Hand[0]); ++i) {
        if (TileAt(g.table.Hand[0], i) == "17") return OnHandTileClicked(g, i - 1);
      }
    }
    if (g.form.kongButton.Enabled) OnKongButtonClicked(g);
  });
  EXPECT_EQ(violation, "");
  EXPECT_EQ(MeldCount(game.table, 0), 0);
  EXPECT_EQ(game.table.LastDiscard.view(), "17");
  EXPECT_EQ(HandResult(), "0 0 0 0");
}
}  // namespace
