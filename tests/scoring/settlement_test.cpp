/*
 * Settles a hand that has just ended and reads the outcome back from the form's controls, the
 * table state and the host's list of sounds. The fixture first puts timers and buttons into the
 * state opposite to the one a settled hand must have, so a step left out shows as a failed check.
 * The four values given to SettleHand run by seat: 0 is the human, then right, top and left. One
 * parameterised test covers announcements and points for whole outcomes, and single tests cover
 * the reveal, the winner row, running sums and repeated calls. The last test settles nothing and
 * measures the score table of a newly built Game.
 */
#include "scoring/settlement.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "support/game_fixture.h"
#include "view/pixel_box.h"
#include "view/view_ops.h"

namespace {
// The table at the end of a hand: every seat holds tiles, a discard and a draw are known, the
// hand's timers run and the claim buttons are live.
class Settlement : public GameFixture {
 protected:
  // A hand is a string of two-character tiles, so the first three seats hold 11 tiles and the left
  // seat 2. LastDiscard and LastDrawn differ in suit and rank, which lets the deciding picture
  // tell which of them the settlement took.
  Settlement() {
    SetHands({"1112131415161718193132", "3132333435363738393132", "5152535455565758595152", "1213"});
    game.table.LastDiscard = "35";
    game.table.LastDrawn = "57";
    game.table.DiscardCount = 23;
    game.form.handRedrawTimer.Enabled = true;
    game.form.discardGlideTimer.Enabled = true;
    for (Control* b : {&game.form.shuffleButton, &game.form.dealButton, &game.form.pongButton, &game.form.kongButton,
                       &game.form.passButton, &game.form.winButton}) {
      b->Enabled = true;
    }
    // Starts disabled, against the other buttons, because settling has to enable this one and
    // disable those.
    game.form.nextHandButton.Enabled = false;
    // Leaves room for losses and makes the expected totals easy to work out: a value of -2 costs
    // 100 points and gives 7900.
    game.table.Totals.fill(8000);
  }
  void Settle(const std::array<int, 4>& v) { SettleHand(game.play, v); }
  // Reads one column of the score table for all four seats. The column is passed as a pointer to
  // the accessor, so the same loop serves HandScore, TotalScore and HandResult.
  std::array<std::string, 4> Captions(Control& (ScoreForm::*column)(int)) {
    std::array<std::string, 4> out;
    for (int seat = 0; seat < 4; ++seat) out[static_cast<std::size_t>(seat)] = (game.form.*column)(seat).Caption;
    return out;
  }
};

// One row of the outcome table; its arrays are indexed by seat. A unit in `values` is worth 50
// points: 6 gives the hand score " 300" and moves a total from 8000 to " 8300". Hand scores and
// totals carry a leading space when they are not negative, while handResults repeats the bare
// value, as in "6".
struct Outcome {
  const char* name;
  std::array<int, 4> values;
  std::vector<std::string> sounds;
  std::array<const char*, 4> remarks;
  std::array<const char*, 4> handScores;
  std::array<const char*, 4> totals;
  std::array<const char*, 4> handResults;
  const char* winTilePicture;
  // Points at the one statistic this outcome must raise, so a single check in the test body serves
  // self-draws, discard wins and drawn hands.
  std::uint64_t PlayStats::*counter;
};

// GoogleTest finds this overload by argument lookup and prints the case's name in failure messages
// instead of the bytes of the struct.
void PrintTo(const Outcome& c, std::ostream* os) { *os << c.name; }

// Settlement already brings in the test base class, so only the parameter interface is added;
// TestWithParam would bring in a second copy of that base.
class SettlementOutcome : public Settlement, public ::testing::WithParamInterface<Outcome> {};

TEST_P(SettlementOutcome, AnnouncesMarksAndMovesThePoints) {
  const Outcome& c = GetParam();
  // The remarks start out visible, so only hidden ones show whether the settlement reveals them.
  for (int seat = 0; seat < 4; ++seat) game.form.ResultRemark(seat).Visible = false;
  // Shown beforehand so that the drawn hand has something to hide; if it started hidden, a
  // settlement that forgot it would still pass.
  game.form.winTileImage.Visible = true;
  Settle(c.values);
  EXPECT_EQ(host.sounds, c.sounds);
  for (int seat = 0; seat < 4; ++seat) {
    const Control& remark = game.form.ResultRemark(seat);
    const std::string expected = c.remarks[static_cast<std::size_t>(seat)];
    EXPECT_EQ(remark.Caption, expected) << seat;
    EXPECT_EQ(remark.Visible, !expected.empty()) << seat << ": shown with a remark, untouched without";
  }
  EXPECT_EQ(Captions(&ScoreForm::HandScore),
            (std::array<std::string, 4>{c.handScores[0], c.handScores[1], c.handScores[2], c.handScores[3]}));
  EXPECT_EQ(Captions(&ScoreForm::TotalScore),
            (std::array<std::string, 4>{c.totals[0], c.totals[1], c.totals[2], c.totals[3]}));
  EXPECT_EQ(Captions(&ScoreForm::HandResult),
            (std::array<std::string, 4>{c.handResults[0], c.handResults[1], c.handResults[2], c.handResults[3]}));
  // A drawn hand shows no deciding tile, not even the one of the hand before.
  EXPECT_EQ(game.form.winTileImage.Visible, std::string(c.winTilePicture) != "");
  if (game.form.winTileImage.Visible) {
    EXPECT_EQ(game.form.winTileImage.Picture, c.winTilePicture);
  }
  EXPECT_EQ(game.table.Stats.settlements, 1U);
  // This check and the next work together: the expected counter stands at 1 and the three sum to
  // 1, so the other two must be 0.
  EXPECT_EQ(game.table.Stats.*c.counter, 1U);
  EXPECT_EQ(game.table.Stats.selfDraws + game.table.Stats.discardWins + game.table.Stats.drawnHands, 1U);
}

// The last two rows fix the border between the kinds of win: a gain of 5 is still a discard win,
// with the discard 35 shown as d5, while a gain of 6 is a self-draw, with the drawn tile 57 shown
// as w7. The table is the same in each row, so only the values can make the difference. The names
// become part of the test names and must stay unique and free of spaces and punctuation.
INSTANTIATE_TEST_SUITE_P(Outcomes, SettlementOutcome,
                         ::testing::Values(Outcome{"WallExhausted",
                                                   {0, 0, 0, 0},
                                                   {},
                                                   {"流局", "流局", "流局", "流局"},
                                                   {" 0", " 0", " 0", " 0"},
                                                   {" 8000", " 8000", " 8000", " 8000"},
                                                   {"0", "0", "0", "0"},
                                                   "",
                                                   &PlayStats::drawnHands},
                                           Outcome{"PlainSelfDrawOfTopSeat",
                                                   {-2, -2, 6, -2},
                                                   {"sound/摸.wav"},
                                                   {"", "", "自摸", ""},
                                                   {"-100", "-100", " 300", "-100"},
                                                   {" 7900", " 7900", " 8300", " 7900"},
                                                   {"-2", "-2", "6", "-2"},
                                                   "bmp/w7.bmp",
                                                   &PlayStats::selfDraws},
                                           Outcome{"DiscardWinWithAKong",
                                                   {-2, 2, 0, 0},
                                                   {"sound/胡.wav"},
                                                   {"放炮", "捡炮", "", ""},
                                                   {"-100", " 100", " 0", " 0"},
                                                   {" 7900", " 8100", " 8000", " 8000"},
                                                   {"-2", "2", "0", "0"},
                                                   "bmp/d5.bmp",
                                                   &PlayStats::discardWins},
                                           Outcome{"FiveIsStillADiscardWin",
                                                   {0, 0, -5, 5},
                                                   {"sound/胡.wav"},
                                                   {"", "", "放炮", "捡炮"},
                                                   {" 0", " 0", "-250", " 250"},
                                                   {" 8000", " 8000", " 7750", " 8250"},
                                                   {"0", "0", "-5", "5"},
                                                   "bmp/d5.bmp",
                                                   &PlayStats::discardWins},
                                           Outcome{"SixIsASelfDraw",
                                                   {-2, -2, -2, 6},
                                                   {"sound/摸.wav"},
                                                   {"", "", "", "自摸"},
                                                   {"-100", "-100", "-100", " 300"},
                                                   {" 7900", " 7900", " 7900", " 8300"},
                                                   {"-2", "-2", "-2", "6"},
                                                   "bmp/w7.bmp",
                                                   &PlayStats::selfDraws}),
                         [](const ::testing::TestParamInfo<Outcome>& info) { return info.param.name; });

// Each expectation here reverses something the fixture set up, the discard count of 23 included,
// so none of them can hold just because of the starting state. The values are all zero because
// these steps belong to a drawn hand too.
TEST_F(Settlement, EndsTheHandAndLocksThePlayButtons) {
  Settle({0, 0, 0, 0});
  EXPECT_TRUE(IsSettled(game.table));
  EXPECT_TRUE(game.form.settlementFrame.Visible);
  EXPECT_FALSE(game.form.handRedrawTimer.Enabled);
  EXPECT_FALSE(game.form.discardGlideTimer.Enabled);
  EXPECT_EQ(game.table.DiscardCount, 0);
  for (const Control* b : {&game.form.shuffleButton, &game.form.dealButton, &game.form.pongButton,
                           &game.form.kongButton, &game.form.passButton, &game.form.winButton}) {
    EXPECT_FALSE(b->Enabled) << b->name;
  }
  EXPECT_TRUE(game.form.nextHandButton.Enabled);
}

TEST_F(Settlement, RevealsTheComputerHandsInTheirFaceSets) {
  Settle({0, 0, 0, 0});
  for (const Control* strip : {&game.form.rightBacks, &game.form.topBacks, &game.form.leftBacks}) {
    EXPECT_FALSE(strip->Visible);
  }
  // The picture name joins a suit letter, a digit for the face set and the rank. The right seat's
  // first tile 31 becomes d21, the top seat's eleventh tile 52 becomes w32 and the left seat's
  // second tile 13 becomes t43, so the sets are 2, 3 and 4.
  EXPECT_EQ(game.form.rightRevealTiles[0].Picture, "bmp/d21.bmp");
  EXPECT_EQ(game.form.topRevealTiles[10].Picture, "bmp/w32.bmp");
  EXPECT_EQ(game.form.leftRevealTiles[1].Picture, "bmp/t43.bmp");
  auto shown = [](Area area) {
    int n = 0;
    for (const Control& c : area) n += c.Visible ? 1 : 0;
    return n;
  };
  // The counts follow the hands from the fixture: 22 characters are 11 tiles for right and top, 4
  // characters are 2 tiles for left. Places beyond the hand must stay hidden.
  EXPECT_EQ(shown(game.form.RightReveal()), 11);
  EXPECT_EQ(shown(game.form.TopReveal()), 11);
  EXPECT_EQ(shown(game.form.LeftReveal()), 2);
  EXPECT_EQ(shown(game.form.OwnHand()), 14);  // the human hand is left as it is
}

// Seat 2 wins with 6, so the row must hold that seat's tiles 51 to 52. They appear as w11 and w12,
// in face set 1, not in set 3 that the same tiles have in the top seat's reveal.
TEST_F(Settlement, WinnerHandIsShownInTheWinnerRow) {
  Settle({-2, -2, 6, -2});
  EXPECT_EQ(game.form.winnerRowTiles[0].Picture, "bmp/w11.bmp");
  EXPECT_EQ(game.form.winnerRowTiles[10].Picture, "bmp/w12.bmp");
  // Checks all 14 places: the 11 tiles held are visible and the last three are not.
  for (int k = 0; k < 14; ++k) EXPECT_EQ(game.form.winnerRowTiles[static_cast<std::size_t>(k)].Visible, k < 11) << k;
}

// The hand given has three tiles and fills places 0 to 2. Place 5 is made visible with a picture
// of its own and place 3 is left hidden; both must come out unchanged, which shows that the
// function neither clears nor reveals the rest of the row.
TEST_F(Settlement, ShowWinningHandLeavesTheImagesBeyondTheHandAlone) {
  game.form.winnerRowTiles[5].Picture = "bmp/d13.bmp";
  game.form.winnerRowTiles[5].Visible = true;
  ShowWinningHand(game.form, "121314");
  EXPECT_EQ(game.form.winnerRowTiles[2].Picture, "bmp/t14.bmp");
  EXPECT_TRUE(game.form.winnerRowTiles[5].Visible);
  EXPECT_EQ(game.form.winnerRowTiles[5].Picture, "bmp/d13.bmp");
  EXPECT_FALSE(game.form.winnerRowTiles[3].Visible);
}

// The fixture gives the image no picture, so any name built from "00" would be seen here even
// though the image is hidden.
TEST_F(Settlement, PlaceholderTileLeavesTheDecidingPictureAlone) {
  game.table.LastDiscard = "00";
  Settle({0, 0, 0, 0});
  EXPECT_FALSE(game.form.winTileImage.Visible);
  EXPECT_TRUE(game.form.winTileImage.Picture.empty());
}

// Follows two hands in a row. Seat 0 goes from 50 to -50 and then to -150, while its run score
// goes from -100 to -200; seat 1 wins 100 and loses 100, which brings its run score back to " 0".
TEST_F(Settlement, TotalsMayGoBelowZeroAndRunScoresAddUp) {
  game.table.Totals[0] = 50;
  Settle({-2, 2, 0, 0});
  EXPECT_EQ(game.form.TotalScore(0).Caption, "-50");
  EXPECT_EQ(game.form.RunScore(0).Caption, "-100");
  // Takes the table out of its settled phase; without this the second call would count as a repeat
  // for the same hand and move no points.
  game.table.Phase = HandPhase::SeatTurn;
  Settle({-2, -2, -2, 6});
  EXPECT_EQ(game.form.TotalScore(0).Caption, "-150");
  EXPECT_EQ(game.form.RunScore(0).Caption, "-200");
  EXPECT_EQ(game.form.RunScore(3).Caption, " 300");
  EXPECT_EQ(game.form.RunScore(1).Caption, " 0");
}

// A second settlement that went through would take seat 1 from 8100 to 8200, raise the counter to
// 2 and play the winning sound again.
TEST_F(Settlement, SecondCallForTheSameHandMovesNoPoints) {
  Settle({-2, 2, 0, 0});
  Settle({-2, 2, 0, 0});
  EXPECT_EQ(game.form.TotalScore(1).Caption, " 8100");
  EXPECT_EQ(game.table.Stats.settlements, 1U);
  EXPECT_EQ(host.sounds.size(), 1U);
}

TEST_F(Settlement, CutShortGlideLeavesTheDiscardOnItsPlace) {
  // Fault guarded: the next hand's discard in this slot would glide to the stranded place.
  game.anim = {1, 3, 3360, 3720, 14};
  // Places discard 14 away from its target as if the glide had been stopped halfway. Settling must
  // put it on 3360, 3720, the target held in the animation state, and end the animation.
  MoveTo(game.form.Discards(), 14, 9177.75, 3630);
  Settle({0, 0, 0, 0});
  EXPECT_EQ(PositionOf(game.form.Discards(), 14).Left, 3360);
  EXPECT_EQ(PositionOf(game.form.Discards(), 14).Top, 3720);
  EXPECT_EQ(game.anim.AnimStep, 0);
}

// The score table: a row per seat under the headers, a column per figure, each text inside its
// own cell of the grid, the frame over every place a discard can take.
TEST(SettlementFrame, LaysOutTheScoreTable) {
  // Built by hand because this test needs the form as constructed, without a prepared hand. The
  // random source and the host are declared before the game that is given them, so they outlive
  // it.
  ScriptedRandom random;
  FakeHost host;
  Game game(random, host);
  Form& f = game.form;
  EXPECT_FALSE(f.settlementFrame.Visible);
  EXPECT_NE(f.settlementFrame.style.background, 0xFFFFFFFFU);
  const PixelBox frame = PixelBoxOf(f.settlementFrame);
  for (const Control& discard : f.discardTiles) {
    const PixelBox d = PixelBoxOf(discard);
    EXPECT_TRUE(d.left >= frame.left && d.top >= frame.top && d.right() <= frame.right() && d.bottom() <= frame.bottom())
        << "discard place " << discard.index << " shows round the frame";
  }
  // Collects the borders of the cells. The first five grid lines are horizontal and the next four
  // vertical; the left border is 0 and the right one is where the first horizontal line ends. Six
  // borders each way enclose five rows and five columns.
  std::vector<double> rowLines, columnLines = {0};
  for (int row = 0; row < 5; ++row) {
    const Control& line = f.gridLines[static_cast<std::size_t>(row)];
    EXPECT_EQ(line.kind, ControlKind::Line);
    EXPECT_EQ(line.Y2, line.Y1);
    rowLines.push_back(line.Y1);
  }
  for (int c = 0; c < 4; ++c) {
    const Control& line = f.gridLines[static_cast<std::size_t>(5 + c)];
    EXPECT_EQ(line.X2, line.X1);
    columnLines.push_back(line.X1);
  }
  columnLines.push_back(f.gridLines[0].X2);
  // The heavy line is the top border of the header row, so it goes in front; afterwards row r lies
  // between rowLines[r] and rowLines[r + 1].
  rowLines.insert(rowLines.begin(), f.heavyLine.Y1);
  EXPECT_GT(f.heavyLine.style.lineWidth, 1);
  // Inside cell (row, column): clear of both its row's lines and its column's.
  const auto expectInCell = [&](const Control& label, std::size_t row, std::size_t column) {
    // The comparisons below hold only for positions measured inside the frame, so the label has to
    // be its direct child.
    EXPECT_EQ(label.parent, &f.settlementFrame);
    EXPECT_GT(label.Top, rowLines[row]) << label.name << label.index;
    EXPECT_LT(label.Top + label.Height, rowLines[row + 1]) << label.name << label.index;
    EXPECT_GT(label.Left, columnLines[column]) << label.name << label.index;
    EXPECT_LT(label.Left + label.Width, columnLines[column + 1]) << label.name << label.index;
  };
  const char* seats[] = {"己方", "南方", "西方", "北方"};
  const char* headers[] = {"本局得分", "  总 分", "新局积分", "备   注"};
  for (std::size_t i = 0; i < 4; ++i) {
    EXPECT_EQ(f.seatTitles[i].Caption, seats[i]);
    expectInCell(f.seatTitles[i], i + 1, 0);
    EXPECT_EQ(f.columnHeaders[i].Caption, headers[i]);
    expectInCell(f.columnHeaders[i], 0, i + 1);
    for (std::size_t seat = 0; seat < 4; ++seat) {
      // The cells are stored figure by figure with four seats each: index 9 is figure 2 of seat 1,
      // and index 13 is figure 3 of seat 1.
      const Control& label = f.scoreCells[4 * i + seat];
      expectInCell(label, seat + 1, i + 1);
      EXPECT_TRUE(label.style.bold);
      EXPECT_EQ(label.style.fontPt, 10.5);
      EXPECT_EQ(label.style.face, FontFace::Hei);
      EXPECT_EQ(label.style.color, seat == 0 ? 0x0000FFU : 0xA00000U);  // dark enough on the grey
    }
  }
  EXPECT_EQ(f.HandScore(2).Caption, " 0");
  EXPECT_EQ(f.scoreCells[9].Caption, "0");
  EXPECT_EQ(f.scoreCells[13].Caption, "");
  // The deciding tile and the winning hand stand under the table, inside the frame.
  for (const Control* tile : {&f.winTileImage, &f.winnerRowTiles[0], &f.winnerRowTiles[13]}) {
    // The first and last places of the winner row stand for the whole row: if both ends are below
    // the last line and within the frame, the evenly placed tiles between them are expected to be
    // too.
    EXPECT_GT(tile->Top, rowLines.back());
    EXPECT_LE(tile->Top + tile->Height, f.settlementFrame.Height);
    EXPECT_LE(tile->Left + tile->Width, f.settlementFrame.Width);
  }
  for (const Control& slot : f.winnerRowTiles) EXPECT_FALSE(slot.Visible);
  for (const Control* box : {&f.ownHandResult, &f.rightHandResult, &f.topHandResult, &f.leftHandResult}) {
    EXPECT_EQ(box->kind, ControlKind::TextBox);
    EXPECT_FALSE(box->Visible);
  }
}
}  // namespace
