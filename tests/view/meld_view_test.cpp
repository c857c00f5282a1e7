/*
 * Checks where pongs and kongs are drawn beside each seat and which slots they take. A test
 * records a meld in the table, calls one of the show functions and compares the visible slots,
 * their places and their pictures. A seat has sixteen slots, four to a meld, so meld m starts at
 * slot 4 * (m - 1) and its last slot is for a kong's fourth tile. Pongs and exposed kongs take
 * their tile from LastDiscard, which must be set before the call, while the other kongs are given
 * theirs.
 */
#include "view/meld_view.h"

#include <gtest/gtest.h>

#include "support/game_fixture.h"
#include "view/table_form.h"
#include "view/view_ops.h"

namespace {
class MeldView : public GameFixture {
 protected:
  // Sets the count one short first, so that the recorded meld becomes number meld and the show
  // functions draw it in that meld's slots. It records three tiles even for the kong tests.
  void Record(int seat, int meld, const char* tile) {
    game.table.Melds[static_cast<std::size_t>(seat)].count = meld - 1;
    RecordMeld(game.table, seat, tile, 3);
  }
  // Slots come back in ascending order, so a test can compare the whole list and catch a stray
  // slot as well as a missing one.
  std::vector<int> ShownSlots(int seat) {
    std::vector<int> shown;
    for (int k = 0; k < 16; ++k) {
      if (IsVisible(game.form.MeldArea(seat), k)) shown.push_back(k);
    }
    return shown;
  }
  const Control& Slot(int seat, int k) { return game.form.MeldArea(seat)[static_cast<std::size_t>(k)]; }
};

TEST_F(MeldView, TopSeatFirstPongShowsThreeTilesAlongTheTop) {
  Record(2, 1, "35");
  game.table.LastDiscard = "35";
  ShowPongMeld(game.form, game.table, 2);
  EXPECT_EQ(ShownSlots(2), (std::vector<int>{0, 1, 2}));
  const double lefts[] = {1320, 1680, 2040};
  for (int k = 0; k < 3; ++k) {
    EXPECT_EQ(Slot(2, k).Picture, "bmp/d35.bmp");
    EXPECT_EQ(Slot(2, k).Left, lefts[k]);
    EXPECT_EQ(Slot(2, k).Top, 720);
  }
}

TEST_F(MeldView, EachSeatUsesItsOwnAreaAndPictureSet) {
  // The tile 57 is w and 7; the digit between them is the seat's picture set: 0 for the player, 2,
  // 3 and 4 for seats 1 to 3.
  const char* expected[] = {"bmp/w07.bmp", "bmp/w27.bmp", "bmp/w37.bmp", "bmp/w47.bmp"};
  game.table.LastDiscard = "57";
  for (int seat = 0; seat < 4; ++seat) {
    Record(seat, 1, "57");
    ShowPongMeld(game.form, game.table, seat);
    EXPECT_EQ(Slot(seat, 0).Picture, expected[seat]);
    EXPECT_EQ(ShownSlots(seat), (std::vector<int>{0, 1, 2}));
  }
}

// Meld 1 is recorded but not drawn, so only slots 4 to 7 may show. The fourth tile overlaps the
// middle one and needs the higher ZOrder to be seen.
TEST_F(MeldView, SecondMeldKongStandsItsFourthTileOverTheMiddle) {
  Record(1, 1, "11");
  Record(1, 2, "35");
  game.table.LastDiscard = "35";
  ShowExposedKongMeld(game.form, game.table, 1);
  EXPECT_EQ(ShownSlots(1), (std::vector<int>{4, 5, 6, 7}));
  EXPECT_EQ(Slot(1, 7).Left, Slot(1, 5).Left);
  EXPECT_EQ(Slot(1, 7).Top, Slot(1, 5).Top - 120);
  EXPECT_GT(Slot(1, 7).ZOrder, Slot(1, 5).ZOrder);
  // The human row lifts the fourth tile higher and puts meld 1's middle first.
  EXPECT_EQ(Slot(0, 3).Left, Slot(0, 0).Left);
  EXPECT_EQ(Slot(0, 3).Top, Slot(0, 0).Top - 240);
  EXPECT_EQ(Slot(0, 7).Left, Slot(0, 5).Left);
}

TEST_F(MeldView, ConcealedKongFillsItsMeldFaceUp) {
  RecordMeld(game.table, 3, "19", 4);
  ShowConcealedKongMeld(game.form, game.table, 3, "19");
  EXPECT_EQ(ShownSlots(3), (std::vector<int>{0, 1, 2, 3}));
  EXPECT_EQ(Slot(3, 3).Picture, "bmp/t49.bmp");
}

// The tile is looked up among the seat's melds: 35 is meld 2, whose fourth slot is 4 + 3 = 7. The
// pong itself was not drawn, so that slot shows alone.
TEST_F(MeldView, AddedKongFillsTheFourthSlotOfTheMatchingMeldOnce) {
  Record(3, 1, "11");
  Record(3, 2, "35");
  ShowAddedKongMeld(game.form, game.table, 3, "35");
  EXPECT_EQ(ShownSlots(3), (std::vector<int>{7}));
  EXPECT_EQ(Slot(3, 7).Left, 1260);
  EXPECT_EQ(Slot(3, 7).Top, 4680);
  EXPECT_EQ(Slot(3, 7).Picture, "bmp/d45.bmp");
  // A picture the view would not choose itself reveals whether the second call writes to the slot
  // again.
  SetPicture(game.form.MeldArea(3), 7, "bmp/marked.bmp");
  ShowAddedKongMeld(game.form, game.table, 3, "35");
  EXPECT_EQ(Slot(3, 7).Picture, "bmp/marked.bmp");
}

TEST_F(MeldView, AddedKongOfATileNoMeldHoldsDrawsNothing) {
  Record(0, 1, "11");
  ShowAddedKongMeld(game.form, game.table, 0, "12");
  ShowAddedKongMeld(game.form, game.table, 0, "11111111");  // a quad pattern is not the meld cell's text
  EXPECT_TRUE(ShownSlots(0).empty());
}

// LastDiscard is set, so it is the meld count of zero that stops the first two calls; -1 and 4 lie
// just outside the seats.
TEST_F(MeldView, BlankCountOrUnknownSeatDrawsNothing) {
  game.table.LastDiscard = "35";
  ShowPongMeld(game.form, game.table, 1);
  ShowExposedKongMeld(game.form, game.table, 1);
  for (int seat : {-1, 4}) {
    ShowPongMeld(game.form, game.table, seat);
    ShowExposedKongMeld(game.form, game.table, seat);
    ShowConcealedKongMeld(game.form, game.table, seat, "35");
    ShowAddedKongMeld(game.form, game.table, seat, "35");
  }
  for (int seat = 0; seat < 4; ++seat) EXPECT_TRUE(ShownSlots(seat).empty());
}

// Every slot has its place from the start, so only the slots on show tell where a meld went.
TEST_F(MeldView, HumanMeldsFillTheBottomRowFromTheRight) {
  game.table.LastDiscard = "22";
  // Starts above any real position so that the first meld passes the comparison. Earlier melds
  // stay on show, so the lowest left is taken over all melds so far.
  double previousLowest = 1e9;
  for (int meld = 1; meld <= 4; ++meld) {
    Record(0, meld, "22");
    ShowExposedKongMeld(game.form, game.table, 0);
    double lowest = 1e9, highest = 0;
    for (int k : ShownSlots(0)) {
      lowest = std::min(lowest, Slot(0, k).Left);
      highest = std::max(highest, Slot(0, k).Left);
    }
    EXPECT_EQ(highest, 10920) << "meld " << meld;
    EXPECT_LT(lowest, previousLowest) << "meld " << meld << " is not left of the ones before";
    previousLowest = lowest;
  }
  EXPECT_EQ(ShownSlots(0).size(), 16U);
  EXPECT_EQ(previousLowest, 2880);
}

// Samples of the fixed places. Slots 3 and 15 are fourth tiles, raised above their row: 720 - 120
// = 600 for seat 2 and 7440 - 240 = 7200 for the player.
TEST(MeldSlots, MatchTheTableOfEverySeat) {
  struct Row {
    int seat, k;
    double left, top;
  };
  const Row rows[] = {{0, 0, 10320, 7440},  {0, 2, 10920, 7440}, {0, 15, 3480, 7200}, {1, 0, 10470, 840},
                      {1, 15, 10470, 4680}, {2, 3, 1680, 600},   {2, 14, 5640, 720},  {3, 0, 1260, 6480},
                      {3, 11, 1260, 3360},  {3, 14, 1260, 1800}};
  for (const Row& r : rows) {
    EXPECT_EQ(MeldSlot(r.seat, r.k).left, r.left) << r.seat << "/" << r.k;
    EXPECT_EQ(MeldSlot(r.seat, r.k).top, r.top) << r.seat << "/" << r.k;
  }
  // A seat or slot just out of range gives a left of zero instead of reading past the table.
  for (auto [seat, k] : {std::pair{-1, 0}, std::pair{4, 0}, std::pair{0, 16}, std::pair{2, -1}}) {
    EXPECT_EQ(MeldSlot(seat, k).left, 0);
  }
}
}  // namespace
