/*
 * Plays a sliding-tile puzzle through its key, click and clock handlers and checks the cells,
 * pictures, captions and score that result. The board has 37 cells: four rows of nine, and an exit
 * cell that counts as column 10 of row four. A test either deals from scripted random numbers or
 * lays a fixed board over a dealt one and makes the winning move. Dealing comes first in both
 * cases, because moves and picture keys do nothing before a game has begun.
 */
#include <array>
#include <sstream>
#include <string>

#include "core/numbers.h"
#include "core/random.h"
#include "game/keys.h"
#include "sidegames/puzzle_state.h"
#include "support/game_fixture.h"
#include "game/chrome.h"

namespace {
constexpr int kSpace = 32, kLeft = 37, kUp = 38, kRight = 39, kDown = 40;
constexpr int kTablePanel = 0, kLinkPanel = 2, kPuzzlePanel = 3;

// Four rows of nine ids, then the exit cell; "00" is the empty cell.
struct PuzzleBoard {
  // Ids are parted by spaces because Arrange reads them one by one with stream extraction.
  std::array<const char*, 4> rows;
  const char* exit;
};

// One slide from exact: the last tile waits in the exit cell, so Left finishes the board.
constexpr PuzzleBoard kExactButOne = {{"111 112 113 114 115 116 117 118 119",
                                       "211 212 213 214 215 216 217 218 219",
                                       "311 312 313 314 315 316 317 318 319",
                                       "411 412 413 414 415 416 417 418 00"},
                                      "419"};
// Every column shows its rank, but the look-alikes of columns 1 and 5 have swapped rows.
constexpr PuzzleBoard kColumnsButOne = {{"211 112 113 114 415 116 117 118 119",
                                         "111 212 213 214 215 216 217 218 219",
                                         "311 312 313 314 315 316 317 318 319",
                                         "411 412 413 414 115 416 417 418 00"},
                                        "419"};

class PuzzleTest : public GameFixture {
 protected:
  void SetUp() override {
    // A known starting total lets the score checks read as 8000 plus the reward.
    game.table.Totals[0] = 8000;
    // Keys act on the puzzle only while its panel is shown, so it is chosen before any test sends
    // one.
    ChooseTab(game, kPuzzlePanel);
  }

  // Queues 35 numbers for the 35 cells filled at random, then deals with Space. The same seed
  // gives the same board, and the 36th tile needs no number because 419 is put in its home cell.
  void Deal(std::uint64_t seed) {
    Pcg32Random source(seed);
    for (int i = 0; i < 35; ++i) random.push(source.Next());
    OnKeyDown(game, kSpace);
  }

  // A game in progress on the given board, the clock showing `seconds`.
  void Arrange(const PuzzleBoard& board, int seconds) {
    // The deal makes the game active and starts its clock; its board is then overwritten cell by
    // cell. The pictures on the form are not redrawn here.
    Deal(1);
    PuzzleState& s = game.puzzle;
    for (int h = 1; h <= 4; ++h) {
      std::istringstream ids(board.rows[static_cast<std::size_t>(h - 1)]);
      for (int g = 1; g <= 9; ++g) {
        std::string id;
        ids >> id;
        s.PuzzleCells[static_cast<std::size_t>(PuzzleIndex(g, h))] = id;
        // The gap's place is stored apart from the cells, so it has to follow the 00 just written.
        // On both fixed boards that is column 9 of row 4; otherwise the next move would still
        // start from the exit cell where the deal left the gap.
        if (id == kPuzzleEmpty) {
          s.PuzzleGapColumn = g;
          s.PuzzleGapRow = h;
        }
      }
    }
    // The loops cover only the 36 grid cells, so the exit cell is filled separately.
    s.PuzzleCells[kPuzzleExit] = board.exit;
    // Elapsed time is set through the caption alone, and the reward and best-time tests rely on
    // the win reading it from there.
    game.form.puzzleClock.Caption = FormatSignedNumber(seconds);
  }

  // Returns a copy, so a board saved before some moves can be compared with the board after them.
  std::array<PuzzleId, 37> Cells() const { return game.puzzle.PuzzleCells; }
  std::pair<int, int> Gap() const { return {game.puzzle.PuzzleGapColumn, game.puzzle.PuzzleGapRow}; }
};

TEST_F(PuzzleTest, DealKeepsTheLastTileHomeAndTheExitEmpty) {
  // A number is scaled by 34 and rounded to an index that runs from 111 at 0 to 418 at 34. Each
  // row takes nine, so 17 is the last id of row two and 18 the first of row three.
  random.push(0.5F);   // 17: "219"
  random.push(0.5F);   // 17 is gone, the next one up: "311"
  random.push(0.99F);  // 33.66 rounds to 34: "418"
  OnKeyDown(game, kSpace);
  const auto& cells = game.puzzle.PuzzleCells;
  EXPECT_EQ(cells[0].str(), "219");
  EXPECT_EQ(cells[1].str(), "311");
  EXPECT_EQ(cells[2].str(), "418");
  // Nothing is scripted for the fourth cell, and it gets the lowest id still free.
  EXPECT_EQ(cells[3].str(), "111");
  EXPECT_EQ(cells[35].str(), "419");
  EXPECT_EQ(cells[36].str(), "00");
  EXPECT_EQ(Gap(), std::make_pair(10, 4));
  EXPECT_EQ(game.form.puzzleCells[0].Picture, "pic/219.gif");
  EXPECT_EQ(game.form.puzzleCells[36].Picture, "");
  EXPECT_EQ(game.puzzle.PuzzleActive, 1);
  EXPECT_TRUE(game.form.puzzleClockTimer.Enabled);
}

TEST_F(PuzzleTest, AfterADealOnlyRightMoves) {
  Deal(3);
  const auto dealt = Cells();
  // With the gap in the exit cell, the only neighbour is the tile in cell 35 to its left, which
  // Right pushes. The other three keys would need a tile to the right of the gap, below it or
  // above it.
  for (int key : {kLeft, kUp, kDown}) {
    OnKeyDown(game, key);
    EXPECT_EQ(Cells(), dealt) << key;
    EXPECT_EQ(Gap(), std::make_pair(10, 4)) << key;
  }
  OnKeyDown(game, kRight);
  EXPECT_EQ(game.puzzle.PuzzleCells[36].str(), "419");
  EXPECT_EQ(game.puzzle.PuzzleCells[35].str(), "00");
  EXPECT_EQ(Gap(), std::make_pair(9, 4));
  EXPECT_EQ(game.form.puzzleCells[36].Picture, "pic/419.gif");
  EXPECT_EQ(game.form.puzzleCells[35].Picture, "");
}

TEST_F(PuzzleTest, ExitCellIsEnteredAndLeftOnlyThroughRowFour) {
  Deal(3);
  const auto dealt = Cells();
  OnKeyDown(game, kRight);
  OnKeyDown(game, kDown);  // the tile of row 3, column 9 comes down
  EXPECT_EQ(Gap(), std::make_pair(9, 3));
  // Cell 26 is row 3, column 9: two full rows of nine, then offset 8.
  EXPECT_EQ(game.puzzle.PuzzleCells[35], dealt[26]);
  OnKeyDown(game, kLeft);  // rows 1..3 end at column 9
  EXPECT_EQ(Gap(), std::make_pair(9, 3));
  // Up and Left undo Down and Right in reverse order, so the board must match the deal cell for
  // cell.
  OnKeyDown(game, kUp);
  OnKeyDown(game, kLeft);
  EXPECT_EQ(Gap(), std::make_pair(10, 4));
  EXPECT_EQ(Cells(), dealt);
  EXPECT_EQ(game.form.puzzleCells[36].Picture, "");
  EXPECT_EQ(game.form.puzzleCells[35].Picture, "pic/419.gif");
}

TEST_F(PuzzleTest, PictureSetKeysChangeOnlyThePictures) {
  Deal(4);
  const auto dealt = Cells();
  // Codes 49 to 51 are the digit keys 1 to 3. The offset is added to a tile's id to name its
  // picture: 111 shows pic/131.gif after key 50 and pic/151.gif after key 51. Key 49 comes last to
  // show that the first set can be restored.
  const std::pair<int, int> sets[] = {{50, 20}, {51, 40}, {49, 0}};
  for (const auto& [key, offset] : sets) {
    OnKeyDown(game, key);
    EXPECT_EQ(Cells(), dealt);
    for (int n = 0; n < 36; ++n) {
      const int shown = static_cast<int>(ParseLeadingNumber(dealt[static_cast<std::size_t>(n)])) + offset;
      EXPECT_EQ(game.form.puzzleCells[static_cast<std::size_t>(n)].Picture, "pic/" + std::to_string(shown) + ".gif");
    }
    // The gap stays blank in each set; its id 00 plus an offset must not become a picture name.
    EXPECT_EQ(game.form.puzzleCells[36].Picture, "");
  }
}

TEST_F(PuzzleTest, KeysDoNothingWhileAnotherPanelIsShownOrBeforeTheFirstDeal) {
  OnKeyDown(game, kRight);
  OnKeyDown(game, 50);
  EXPECT_EQ(game.puzzle.PuzzleActive, 0);
  EXPECT_EQ(game.puzzle.PuzzlePictureOffset, 0);
  EXPECT_EQ(game.form.puzzleCells[8].Picture, "pic/119.gif") << "built-in pictures stay before a deal";
  EXPECT_EQ(game.form.puzzleCells[17].Picture, "pic/119.gif");

  Deal(5);
  const auto dealt = Cells();
  for (int panel : {kTablePanel, kLinkPanel}) {
    ChooseTab(game, panel);
    // Space is among the keys because on the puzzle panel it would deal a new board.
    for (int key : {kRight, kSpace, 51}) OnKeyDown(game, key);
    EXPECT_EQ(Cells(), dealt);
    EXPECT_EQ(game.puzzle.PuzzlePictureOffset, 0);
  }
  host.advance(3000);
  EXPECT_EQ(game.form.puzzleClock.Caption, " 3") << "the clock runs on while the panel is hidden";
}

// A click on a tile that stands beside the gap must do what the arrow key pushing that tile does,
// and a click anywhere else nothing: clicks on tiles did nothing at all, and a player who never
// thought of the keys could not play.
TEST_F(PuzzleTest, ClickOnATileBesideTheGapSlidesItAsItsArrowKeyWould) {
  Deal(6);
  // Works out the expected arrow from positions alone, without the game's own move code. With the
  // gap at column 10 of row 4, cell 35 is column 9 of row 4, so the answer is Right. Zero means
  // that the cell is not beside the gap or is the gap itself, and then a click must change
  // nothing.
  const auto keyPushing = [this](int n) {
    const int column = n == 36 ? 10 : n % 9 + 1, row = n == 36 ? 4 : n / 9 + 1;
    const auto [gapColumn, gapRow] = Gap();
    if (row == gapRow && column == gapColumn + 1) return kLeft;
    if (row == gapRow && column == gapColumn - 1) return kRight;
    if (column == gapColumn && row == gapRow + 1) return kUp;
    if (column == gapColumn && row == gapRow - 1) return kDown;
    return 0;
  };
  // The walk takes the gap out of the exit cell and round a corner of the grid.
  for (int step : {kRight, kDown, kRight, kDown, kLeft, kUp}) {
    // The key and the click both alter the puzzle state, so each of them starts from this saved
    // copy. Only that state is put back, which is why cells and gap are compared and not the form.
    const PuzzleState before = game.puzzle;
    for (int n = 0; n <= 36; ++n) {
      game.puzzle = before;
      const int key = keyPushing(n);
      if (key != 0) OnKeyDown(game, key);
      const auto byKey = Cells();
      const auto gapByKey = Gap();
      game.puzzle = before;
      game.form.puzzleCells[static_cast<std::size_t>(n)].onClick(game, n);
      EXPECT_EQ(Cells(), byKey) << "cell " << n;
      EXPECT_EQ(Gap(), gapByKey) << "cell " << n;
    }
    // Drops the last trial before the real step of the walk is made.
    game.puzzle = before;
    OnKeyDown(game, step);
  }
  // The gap goes from (10,4) to (9,4), (9,3), (8,3), (8,2), (9,2) and back to (9,3).
  EXPECT_EQ(Gap(), std::make_pair(9, 3));
}

TEST_F(PuzzleTest, ClickFinishingTheBoardPaysAsTheKeyDoes) {
  Arrange(kExactButOne, 10);
  game.form.puzzleCells[36].onClick(game, 36);
  EXPECT_EQ(game.puzzle.PuzzleActive, 0);
  // Ten seconds earns the top rewards: 300 for right columns and 900 for the exact board.
  EXPECT_EQ(game.form.scoreCells[4].Caption, FormatSignedNumber(8000 + 300 + 900));
}

// The quickest board of each tile set stays in the record, on the panel and on the record page.
TEST_F(PuzzleTest, AWinKeepsTheQuickestTimeOfItsTileSet) {
  Arrange(kExactButOne, 120);
  // The chosen picture set decides where the time is filed, so it is picked before the winning
  // move.
  OnKeyDown(game, 50);  // dots
  OnKeyDown(game, kLeft);
  EXPECT_EQ(BestPuzzleSeconds(game.record, 1), 120);
  EXPECT_EQ(game.form.puzzleBestLabel.Caption, "拼图最快（筒）：120秒");
  Arrange(kExactButOne, 130);
  OnKeyDown(game, 50);
  OnKeyDown(game, kLeft);
  EXPECT_EQ(BestPuzzleSeconds(game.record, 1), 120) << "a slower board keeps the best";
  Deal(7);
  // The panel's label follows the chosen set and shows a dash where nothing has been won, while
  // the record page still lists the other set's time.
  OnKeyDown(game, 49);
  EXPECT_EQ(game.form.puzzleBestLabel.Caption, "拼图最快（条）：-");
  EXPECT_NE(game.form.recordSummary.Caption.find("拼图最快（筒）：120秒"), std::string::npos);
}

struct RewardCase {
  int seconds;
  int columnReward;
  int exactReward;
};

// GoogleTest finds this through the argument's namespace and uses it to describe the case in its
// output.
void PrintTo(const RewardCase& c, std::ostream* os) { *os << c.seconds << " seconds"; }

// PuzzleTest already brings in the test base class, so only the parameter interface is added;
// TestWithParam would bring in a second one.
class PuzzleRewardTest : public PuzzleTest, public ::testing::WithParamInterface<RewardCase> {};

TEST_P(PuzzleRewardTest, ColumnsRightButRowsMixedPayOnlyTheColumnReward) {
  const RewardCase& c = GetParam();
  // Once 419 slides home, each column holds the right ranks, but 111 and 211 stand in each other's
  // rows, as do 115 and 415.
  Arrange(kColumnsButOne, c.seconds);
  OnKeyDown(game, kLeft);
  EXPECT_EQ(game.form.puzzleReward.Caption, FormatPlainNumber(c.columnReward));
  EXPECT_EQ(game.form.scoreCells[4].Caption, FormatSignedNumber(8000 + c.columnReward));
  EXPECT_EQ(game.puzzle.PuzzleActive, 0);
  EXPECT_FALSE(game.form.puzzleClockTimer.Enabled);
}

TEST_P(PuzzleRewardTest, ExactBoardPaysBothRewardsOnce) {
  const RewardCase& c = GetParam();
  Arrange(kExactButOne, c.seconds);
  OnKeyDown(game, 51);  // the picture set plays no part in the tests
  OnKeyDown(game, kLeft);
  const std::string paid = FormatSignedNumber(8000 + c.columnReward + c.exactReward);
  EXPECT_EQ(game.form.scoreCells[4].Caption, paid);
  // The label shows the exact reward alone, while the score holds both: at 0 seconds it reads 8000
  // + 300 + 900 = 9200.
  EXPECT_EQ(game.form.puzzleReward.Caption, FormatPlainNumber(c.exactReward));
  const auto won = Cells();
  for (int key : {kRight, kLeft, kDown, 49}) OnKeyDown(game, key);
  EXPECT_EQ(game.form.scoreCells[4].Caption, paid) << "a won board pays once";
  EXPECT_EQ(Cells(), won) << "a won board takes no more moves";
}

// The rewards drop at 150, 200 and 250 seconds, and each step is tested on both sides. Beyond 250
// only the column reward is lower than in the band before; the exact reward stays at 300.
INSTANTIATE_TEST_SUITE_P(ClockValues, PuzzleRewardTest,
                         ::testing::Values(RewardCase{0, 300, 900}, RewardCase{149, 300, 900},
                                           RewardCase{150, 200, 600}, RewardCase{199, 200, 600},
                                           RewardCase{200, 50, 300}, RewardCase{249, 50, 300},
                                           RewardCase{250, 10, 300}, RewardCase{1000, 10, 300}));

TEST_F(PuzzleTest, SpaceDealsAnewAfterAWin) {
  Arrange(kExactButOne, 10);
  OnKeyDown(game, kLeft);
  ASSERT_EQ(game.puzzle.PuzzleActive, 0);
  host.advance(5000);
  EXPECT_EQ(game.form.puzzleClock.Caption, " 10") << "the clock stops at the win";
  Deal(9);
  EXPECT_EQ(game.puzzle.PuzzleActive, 1);
  // A deal writes a bare 0, while the ticks write signed numbers with a space in the sign's place,
  // hence " 2" below.
  EXPECT_EQ(game.form.puzzleClock.Caption, "0");
  host.advance(2000);
  EXPECT_EQ(game.form.puzzleClock.Caption, " 2");
}
}  // namespace
