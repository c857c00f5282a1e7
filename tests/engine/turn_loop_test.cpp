#include "engine/turn_loop.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/table_scenario.h"

namespace {
class TurnLoop : public TableScenario {};

// Seat 1 draws 59 and throws it; seats 0 and 2 both wait on 59.
constexpr const char* kSeat1 = "11121314151617181931323334";
constexpr const char* kSeat0WinsOn59 = "11121331323351525315161759";
constexpr const char* kSeat2WinsOn59 = "31323334353637383914151659";
constexpr const char* kSeat3Nothing = "11141719353851545712363918";

TEST_F(TurnLoop, HumanPassLetsTheNextSeatInOrderWin) {
  SetUpTable({kSeat0WinsOn59, kSeat1, kSeat2WinsOn59, kSeat3Nothing}, {"59"}, 1);
  int offersSeen = 0;
  host.onPump = [&offersSeen](Game& g) {
    if (g.form.winButton.Enabled) ++offersSeen;
    PassEveryOffer(g);
  };
  Play();
  EXPECT_EQ(offersSeen, 1);
  EXPECT_EQ(HandResult(), "0 -1 1 0");
}

// The seat to act as the hand goes: seat 1 draws and throws, the player is asked, seat 2 claims
// the win, and the settlement leaves nobody to act.
TEST_F(TurnLoop, SeatToActFollowsTheDrawTheOfferTheClaimAndTheSettlement) {
  SetUpTable({kSeat0WinsOn59, kSeat1, kSeat2WinsOn59, kSeat3Nothing}, {"59"}, 1);
  std::vector<int> seen;
  host.onPump = [&seen](Game& g) {
    if (seen.empty() || seen.back() != g.table.SeatToAct) seen.push_back(g.table.SeatToAct);
    PassEveryOffer(g);
  };
  Play();
  EXPECT_EQ(seen, (std::vector<int>{1, 0, 2, -1}));
  EXPECT_EQ(game.table.SeatToAct, -1);
}

TEST_F(TurnLoop, HumanWinOnADiscardStopsTheLoopAtOnce) {
  SetUpTable({kSeat0WinsOn59, kSeat1, kSeat2WinsOn59, kSeat3Nothing}, {"59"}, 1);
  host.onPump = [](Game& g) {
    if (g.form.winButton.Enabled) OnWinButtonClicked(g);
  };
  Play();
  EXPECT_EQ(HandResult(), "1 -1 0 0");
  EXPECT_TRUE(IsSettled(game.table));
}

// Seat 3 throws 59; seats 1 and 2 can both win on it, the human cannot: the order after seat 3's
// discard is human, 2, 1.
TEST_F(TurnLoop, SeatTwoWinsBeforeSeatOneOnSeatThreesDiscard) {
  constexpr const char* seat3Throws59 = "11121314151617181931323334";
  constexpr const char* seat1WinsOn59 = "11121331323351525315161759";
  SetUpTable({kSeat3Nothing, seat1WinsOn59, kSeat2WinsOn59, seat3Throws59}, {"59"}, 3);
  host.onPump = PassEveryOffer;
  Play();
  EXPECT_EQ(HandResult(), "0 0 1 -1");
}

// The last tile drawn and thrown by the human ends the hand as drawn; seat 1 could have won on it.
TEST_F(TurnLoop, LastTileDiscardedByHumanEndsTheHandAsDrawn) {
  SetUpTable({"11111214151617181931323334", "11121331323351525315161759", kSeat2WinsOn59, "12121314151617181931323334"},
             {}, 0);
  game.table.Wall[107] = "59";
  game.table.WallPos = 107;
  game.table.WallLeft = 1;
  host.onPump = [](Game& g) {
    if (IsDueToDiscard(g.table.Hand[0].size())) OnHandTileClicked(g, TileCount(g.table.Hand[0]) - 1);  // throws the 59
  };
  Play();
  EXPECT_EQ(game.table.LastDiscard.view(), "59");
  EXPECT_EQ(HandResult(), "0 0 0 0");
}

// A pong of 31 in the meld row and a 31 in hand: the kong button makes an added kong.
TEST_F(TurnLoop, KongButtonMakesTheAddedKongOf31) {
  SetUpTable({"13153133353739515355", kSeat1, kSeat2WinsOn59, kSeat3Nothing}, {"17"}, 0);
  RecordMeld(game.table, 0, "31", 3);
  game.table.Wall[106] = "19";
  game.table.Wall[107] = "18";
  bool kongOffered = false;
  host.onPump = [&kongOffered](Game& g) {
    if (g.form.kongButton.Enabled) {
      kongOffered = true;
      OnKongButtonClicked(g);
    } else if (kongOffered) {  // not during the pause before the offer
      DiscardFirstTileWhenDue(g);
    }
  };
  Play();
  EXPECT_TRUE(kongOffered);
  EXPECT_EQ(KongCount(game.table, 0), 1);
  EXPECT_EQ(MeldCount(game.table, 0), 1);
  EXPECT_EQ(game.table.Wall[106].view(), "99");
  EXPECT_TRUE(game.form.ownMeldTiles[3].Visible);  // the fourth tile over the pong
}

// The player holds two concealed kongs and presses kong once. Seat 2's earlier 59 is still the
// latest discard, and the win check after the first kong settles seat 1's win on it: the second
// kong used to be laid on the settled hand, with no replacement tile.
TEST_F(TurnLoop, KongButtonLaysNoFurtherKongOnceTheWinCheckSettledTheHand) {
  SetUpTable({"11111111313131315152535455", "12131415161733343555555559", "32333436373839515253545657",
              "12141719353856585712363918"},
             {"19"}, 0);
  game.table.LastDiscard = "59";
  game.table.LastDiscarder = 2;
  game.table.Wall[106] = "18";
  game.table.Wall[107] = "57";
  host.onPump = [](Game& g) {
    if (g.form.kongButton.Enabled) OnKongButtonClicked(g);
  };
  Play();
  EXPECT_EQ(HandResult(), "0 1 -1 0");
  EXPECT_EQ(KongCount(game.table, 0), 1);
  EXPECT_EQ(MeldCount(game.table, 0), 1);
  EXPECT_EQ(game.table.Wall[107].view(), "57");  // no second replacement draw either
}

// Offered a pong, the player clicks a tile instead: no pong, no discard, the loop goes on.
TEST_F(TurnLoop, ClickingATileDeclinesAPongOffer) {
  SetUpTable({"59591213151719313335373951", kSeat1, "11141719353851545712363918", "11141719353851545712363918"},
             {"59"}, 1);
  int offers = 0;
  host.onPump = [&offers](Game& g) {
    if (g.form.pongButton.Enabled) {
      ++offers;
      OnHandTileClicked(g, 0);
    }
  };
  Play();
  EXPECT_EQ(offers, 1);
  EXPECT_EQ(MeldCount(game.table, 0), 0);
  EXPECT_EQ(TileCount(game.table.Hand[0]), 13);
}
}  // namespace
