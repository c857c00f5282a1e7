/*
 * Plays the tile-matching side game through its click handlers and a virtual clock, and checks the
 * board state, the form controls and the payout together. The fixture starts a game from a seeded
 * deal, and many tests then replace the board with rows of text that leave just the openings they
 * need. A pair goes when two clicks pick equal tiles that a path with at most two bends can join,
 * and that path is drawn as up to three legs. Time moves only when a test advances the host, so
 * countdown values can be checked to the second.
 */
#include <array>
#include <set>
#include <string>

#include "core/numbers.h"
#include "core/random.h"
#include "core/wall.h"
#include "game/link_game.h"
#include "sidegames/link_board_text.h"
#include "view/link_geometry.h"
#include "sidegames/link_path.h"
#include "sidegames/link_state.h"
#include "support/game_fixture.h"
#include "support/scripted_random.h"
#include "view/pixel_box.h"

namespace {
using Board = LinkBoardText;

constexpr const char* kWall = kLinkWallRow;

// Replaces the tiles of the running game but leaves its countdown, pair count and open pick as
// they were. The Visible flags have to be set again here, because loading the board changes only
// the link state and the click helper refuses hidden tiles. The pictures stay those of the earlier
// deal.
void LoadBoard(Game& g, const Board& rows) {
  LoadLinkBoard(g.link, rows);
  for (int i = 0; i < kLinkTiles; ++i) {
    const auto k = static_cast<std::size_t>(i);
    g.form.linkTileImages[k].Visible = g.link.LinkTiles[k] != kLinkEmpty;
  }
}

constexpr int At(int column, int row) { return LinkAt(column, row); }

// A failed ASSERT leaves only this helper, so a click on a hidden tile is reported and not carried
// out, while the calling test goes on.
void Click(Game& g, int index) {
  Control& tile = g.form.linkTileImages[static_cast<std::size_t>(index)];
  ASSERT_TRUE(tile.Visible) << "hidden tiles take no clicks: " << index;
  tile.onClick(g, index);
}

// Queues one draw per tile from a seeded generator. The same seed therefore gives the same deal,
// and this must be called before the start button is clicked.
void PushDeal(ScriptedRandom& random, std::uint64_t seed) {
  Pcg32Random source(seed);
  for (int i = 0; i < kLinkTiles; ++i) random.push(source.Next());
}

class LinkMatchTest : public GameFixture {
 protected:
  // The total is set before the game starts so that payouts show as a difference from 8000. The
  // tests read it back from scoreCells[4].
  void SetUp() override {
    game.table.Totals[0] = 8000;
    PushDeal(random, 7);
    OnLinkStartButtonClicked(game, 0);
  }
};

TEST_F(LinkMatchTest, DealUsesTheWallShuffleAndShowsEveryTile) {
  // A second source with the same draws must lead the wall shuffle to the same order. A deal that
  // shuffled in its own way would differ from it.
  ScriptedRandom same;
  PushDeal(same, 7);
  std::array<TileCode, 108> wall{};
  ShuffleTiles(wall, same);
  EXPECT_EQ(game.link.LinkTiles, wall);
  for (int i = 0; i < kLinkTiles; ++i) {
    const Control& tile = game.form.linkTileImages[static_cast<std::size_t>(i)];
    EXPECT_TRUE(tile.Visible);
    EXPECT_EQ(tile.Picture, "pic/" + wall[static_cast<std::size_t>(i)].str() + ".gif");
    EXPECT_EQ(game.link.Board(LinkCellOf(i)), wall[static_cast<std::size_t>(i)]);
  }
  // The rows just outside the board, corners included, read as empty. Paths depend on this, since
  // they may run round the outside of the tiles.
  for (int c = -1; c <= kLinkColumns; ++c) {
    EXPECT_EQ(game.link.Board({c, -1}), kLinkEmpty);
    EXPECT_EQ(game.link.Board({c, kLinkRows}), kLinkEmpty);
  }
  EXPECT_TRUE(game.form.linkCountdownTimer.Enabled);
  EXPECT_EQ(game.form.linkClearedLabel.Caption, "已清除： 0");
}

TEST_F(LinkMatchTest, FirstPickFramesTheTileAndSecondPickRemovesThePair) {
  LoadBoard(game, {kWall, kWall, "## ## ## ## ## 15 15 ## ## ## ## ## ## ## ## ## ## ##", kWall, kWall, kWall});
  Click(game, At(5, 2));
  EXPECT_EQ(game.form.linkHintLine.Caption, "提示：查找另一张牌");
  const Control& top = game.form.linkSelectionTop;
  EXPECT_TRUE(top.Visible);
  // The frame's far corner is the near corner of the cell one column right and one row down, so
  // cell (5, 2) is framed from corner (5, 2) to corner (6, 3).
  const LinkPoint corner = LinkCellCorner(5, 2), opposite = LinkCellCorner(6, 3);
  EXPECT_EQ((std::array{top.X1, top.Y1, top.X2, top.Y2}), (std::array{corner.x, corner.y, opposite.x, corner.y}));
  const Control& right = game.form.linkSelectionRight;
  EXPECT_EQ((std::array{right.X1, right.Y1, right.X2, right.Y2}), (std::array{opposite.x, corner.y, opposite.x, opposite.y}));

  Click(game, At(6, 2));
  EXPECT_EQ(game.form.linkHintLine.Caption, kLinkChooseTile);
  EXPECT_FALSE(game.form.linkSelectionTop.Visible);
  EXPECT_FALSE(game.form.linkTileImages[At(5, 2)].Visible);
  EXPECT_FALSE(game.form.linkTileImages[At(6, 2)].Visible);
  EXPECT_EQ(game.link.Board({5, 2}), kLinkEmpty);
  EXPECT_EQ(game.link.Board({6, 2}), kLinkEmpty);
  EXPECT_EQ(game.link.LinkPairsCleared, 1);
  EXPECT_EQ(game.form.linkClearedLabel.Caption, "已清除： 1");
  // Neighbours are joined without a bend, and the middle leg draws that straight line from centre
  // to centre.
  const Control& path = game.form.linkPathMiddleLeg;
  EXPECT_TRUE(path.Visible);
  EXPECT_EQ((std::array{path.X1, path.Y1, path.X2, path.Y2}),
            (std::array{LinkCellCentre(5, 2).x, LinkCellCentre(5, 2).y, LinkCellCentre(6, 2).x, LinkCellCentre(6, 2).y}));
}

TEST_F(LinkMatchTest, PathThroughTheRingIsDrawnAboveTheBoard) {
  // The walls between columns 2 and 7 close the direct way along row 0, and the full row below
  // closes the way underneath. What remains is up into row -1, across, and down again.
  LoadBoard(game, {"## ## 15 ## ## ## ## 15 ## ## ## ## ## ## ## ## ## ##", kWall, kWall, kWall, kWall, kWall});
  Click(game, At(2, 0));
  Click(game, At(7, 0));
  const Form& f = game.form;
  const LinkPoint first = LinkCellCentre(2, 0), second = LinkCellCentre(7, 0);
  const LinkPoint above = LinkCellCentre(2, -1), aboveSecond = LinkCellCentre(7, -1);
  ASSERT_EQ(above.y, 0.0) << "the ring row lies along the panel's top";
  EXPECT_EQ((std::array{f.linkPathFirstLeg.X1, f.linkPathFirstLeg.Y1, f.linkPathFirstLeg.X2, f.linkPathFirstLeg.Y2}),
            (std::array{first.x, first.y, above.x, above.y}));
  EXPECT_EQ(
      (std::array{f.linkPathMiddleLeg.X1, f.linkPathMiddleLeg.Y1, f.linkPathMiddleLeg.X2, f.linkPathMiddleLeg.Y2}),
      (std::array{above.x, above.y, aboveSecond.x, aboveSecond.y}));
  // The last leg is stored from the second tile outwards, so its first point is the tile and its
  // second point is the bend.
  EXPECT_EQ((std::array{f.linkPathLastLeg.X1, f.linkPathLastLeg.Y1, f.linkPathLastLeg.X2, f.linkPathLastLeg.Y2}),
            (std::array{second.x, second.y, aboveSecond.x, aboveSecond.y}));
}

TEST_F(LinkMatchTest, PairsThatMustNotGoLeaveTheBoardAndCloseThePick) {
  struct Refusal {
    const char* why;
    Board board;
    int first, second;
    const char* word;  // the panel's word on the refusal
  };
  // In the second case an equal tile stands next to the one clicked twice, so the refusal comes
  // from the repeated click and not from a lack of partners. In the third, the two 56 tiles are
  // joined by one corridor that bends at (2, 1), (5, 1), (5, 3) and (9, 3), which is more than the
  // two bends allowed.
  const Refusal refusals[] = {
      {"different codes side by side",
       {kWall, kWall, "## ## ## ## ## 15 16 ## ## ## ## ## ## ## ## ## ## ##", kWall, kWall, kWall}, At(5, 2),
       At(6, 2), "这两张牌不一样"},
      {"the same tile clicked twice",
       {kWall, "## ## ## ## ## 00 ## ## ## ## ## ## ## ## ## ## ## ##",
        "## ## ## ## ## 15 15 ## ## ## ## ## ## ## ## ## ## ##", kWall, kWall, kWall}, At(5, 2), At(5, 2), ""},
      {"three turns needed",
       {kWall, "## ## 00 00 00 00 ## ## ## ## ## ## ## ## ## ## ## ##",
        "## ## 56 ## ## 00 ## ## ## ## ## ## ## ## ## ## ## ##",
        "## ## ## ## ## 00 00 00 00 00 ## ## ## ## ## ## ## ##",
        "## ## ## ## ## ## ## ## ## 56 ## ## ## ## ## ## ## ##", kWall},
       At(2, 2), At(9, 4), "连不上：连线最多只能拐两个弯"},
  };
  // The cases share one game, and loading a board does not close a pick. If a refused pair left
  // its first tile picked, the next case's first click would count as a second one.
  for (const Refusal& r : refusals) {
    SCOPED_TRACE(r.why);
    LoadBoard(game, r.board);
    const auto before = game.link.LinkBoard;
    Click(game, r.first);
    Click(game, r.second);
    EXPECT_EQ(game.link.LinkBoard, before);
    EXPECT_TRUE(game.form.linkTileImages[static_cast<std::size_t>(r.first)].Visible);
    EXPECT_EQ(game.link.LinkPairsCleared, 0);
    EXPECT_EQ(game.form.linkHintLine.Caption, kLinkChooseTile) << "a failed pair needs a new first pick";
    EXPECT_FALSE(game.form.linkSelectionLeft.Visible);
    EXPECT_EQ(game.form.linkMessage.Caption, r.word) << "a refused pair says why";
  }
}

TEST_F(LinkMatchTest, RestartMidGameResetsCountdownLinesAndCounts) {
  // Three equal tiles let one pair go and leave the third as an open first pick. The restart thus
  // finds a raised count, a used countdown and a selection frame to clear.
  LoadBoard(game, {kWall, kWall, "## ## ## ## ## 15 15 15 ## ## ## ## ## ## ## ## ## ##", kWall, kWall, kWall});
  Click(game, At(5, 2));
  Click(game, At(6, 2));
  Click(game, At(7, 2));
  host.advance(30'000);
  ASSERT_EQ(game.form.linkCountdown.Caption, " 210");

  PushDeal(random, 8);
  OnLinkStartButtonClicked(game, 0);
  const Form& f = game.form;
  EXPECT_EQ(f.linkCountdown.Caption, " 240");
  EXPECT_EQ(f.linkClearedLabel.Caption, "已清除： 0");
  EXPECT_EQ(f.linkHintLine.Caption, kLinkChooseTile);
  EXPECT_EQ(game.link.LinkPairsCleared, 0);
  for (const Control* line : {&f.linkSelectionTop, &f.linkSelectionLeft, &f.linkSelectionBottom, &f.linkSelectionRight,
                              &f.linkPathLastLeg, &f.linkPathFirstLeg, &f.linkPathMiddleLeg}) {
    EXPECT_FALSE(line->Visible) << line->name;
  }
  // One second takes off exactly one, so the restarted countdown runs on from 240 at its normal
  // pace.
  host.advance(1000);
  EXPECT_EQ(f.linkCountdown.Caption, " 239");
}

struct CountdownCase {
  int shows;  // countdown when the last pair goes
  const char* total;
  const char* scoreLine;
};

// GoogleTest finds this overload by its name and uses it to print the parameter in the test
// output, in place of the raw bytes.
void PrintTo(const CountdownCase& c, std::ostream* os) { *os << "countdown" << c.shows; }

class LinkCountdownTest : public LinkMatchTest, public ::testing::WithParamInterface<CountdownCase> {};

// The reward is decided by the value the next tick writes, so each boundary sits one second early.
TEST_P(LinkCountdownTest, RewardFollowsTheCountdownOnTheTickAfterTheLastPair) {
  const CountdownCase& c = GetParam();
  // The countdown starts at 240, so 139 seconds must pass for it to show 101.
  host.advance(static_cast<std::int64_t>(240 - c.shows) * 1000);
  ASSERT_EQ(game.form.linkCountdown.Caption, FormatSignedNumber(c.shows));
  LoadBoard(game, {kWall, kWall, "00 00 00 00 00 39 39 00 00 00 00 00 00 00 00 00 00 00", kWall, kWall, kWall});
  // With 53 pairs already counted, the single pair on this board becomes the 54th, which is half
  // of the 108 tiles and ends the game.
  game.link.LinkPairsCleared = 53;
  Click(game, At(5, 2));
  Click(game, At(6, 2));
  ASSERT_EQ(game.link.LinkPairsCleared, 54);
  EXPECT_EQ(game.form.scoreCells[4].Caption, "8000") << "nothing is paid before the tick";

  // The tick first lowers the clock and then judges it: 101 becomes 100 and earns 300, 100 becomes
  // 99 and earns 200, 51 becomes 50 and earns 100, and 1 becomes 0 and earns nothing.
  host.advance(1000);
  EXPECT_EQ(game.form.scoreCells[4].Caption, c.total);
  EXPECT_EQ(game.form.linkScoreLabel.Caption, c.scoreLine);
  EXPECT_FALSE(game.form.linkCountdownTimer.Enabled);
  host.advance(10'000);
  EXPECT_EQ(game.form.scoreCells[4].Caption, c.total) << "paid once";
}

INSTANTIATE_TEST_SUITE_P(Boundaries, LinkCountdownTest,
                         ::testing::Values(CountdownCase{101, "8300", "完成，本局您加300分"},
                                           CountdownCase{100, "8200", "完成，本局您加200分"},
                                           CountdownCase{51, "8100", "完成，本局您加100分"},
                                           CountdownCase{1, "8000", "你的得分是：0分"}));

TEST_F(LinkMatchTest, CountdownStopsAtZeroAndScoreLineFollowsIt) {
  const std::pair<int, const char*> lines[] = {
      {140, "你的得分是：300分"}, {141, "你的得分是：200分"}, {190, "你的得分是：100分"}, {240, "你的得分是：0分"}};
  std::int64_t elapsed = 0;
  for (const auto& [seconds, line] : lines) {
    // The list holds seconds since the start, so only the difference is advanced: 140, then 1, 49
    // and 50.
    host.advance((seconds - elapsed) * 1000);
    elapsed = seconds;
    EXPECT_EQ(game.form.linkScoreLabel.Caption, line) << seconds;
  }
  EXPECT_EQ(game.form.linkCountdown.Caption, " 0");
  EXPECT_FALSE(game.form.linkCountdownTimer.Enabled);
  EXPECT_EQ(game.form.linkMessage.Caption, "时间到！点“开始”再来一局");
  host.advance(5000);
  EXPECT_EQ(game.form.linkCountdown.Caption, " 0");
}

// Greedy play: the first removable pair in board order, found with the game's own path test.
bool ClearOnePair(Game& g) {
  for (int i = 0; i < kLinkTiles; ++i) {
    // Hidden tiles have to be skipped, because two emptied cells hold the same code and would
    // otherwise pass as a pair.
    if (!g.form.linkTileImages[static_cast<std::size_t>(i)].Visible) continue;
    for (int j = i + 1; j < kLinkTiles; ++j) {
      if (!g.form.linkTileImages[static_cast<std::size_t>(j)].Visible) continue;
      if (g.link.Board(LinkCellOf(i)) != g.link.Board(LinkCellOf(j)) || IsLine(g.link, i, j) == 0) continue;
      Click(g, i);
      Click(g, j);
      return true;
    }
  }
  return false;
}

TEST_F(LinkMatchTest, WholeGamePlayedThroughTheClicksPaysTheReward) {
  bool finished = false;
  // A deal may leave the greedy player without a move, so further seeds are tried until one board
  // is cleared. Each start click resets the pair count, which is why it can be compared with the
  // pairs of this round alone.
  for (std::uint64_t seed = 1; seed <= 200 && !finished; ++seed) {
    PushDeal(random, seed);
    OnLinkStartButtonClicked(game, 0);
    int pairs = 0;
    while (ClearOnePair(game)) {
      ++pairs;
      // The second after each pair also gives the last pair its paying tick, so the reward is in
      // place when the loop ends.
      host.advance(1000);
    }
    ASSERT_EQ(game.link.LinkPairsCleared, pairs) << "every greedy pair must be removed by the clicks";
    finished = pairs == kLinkTiles / 2;
  }
  ASSERT_TRUE(finished) << "no seed in 1..200 deals a board the greedy player clears";
  // 54 pairs at one a second: the last goes while the countdown shows 187, so 300 is paid.
  EXPECT_EQ(game.form.scoreCells[4].Caption, "8300");
  EXPECT_EQ(game.form.linkScoreLabel.Caption, "完成，本局您加300分");
  for (const Control& tile : game.form.linkTileImages) EXPECT_FALSE(tile.Visible);
  EXPECT_GT(game.record.bestLinkSecondsLeft, 180) << "the cleared board is the best so far";
  EXPECT_EQ(game.form.linkBestLabel.Caption, "连连看最佳：剩" + std::to_string(game.record.bestLinkSecondsLeft) + "秒");
}

constexpr const char* kEmptyRow = kLinkEmptyRow;

// The hint draws a pair's path, as a cleared pair's is drawn, and takes seconds off the clock;
// it does nothing once the countdown has stopped.
TEST_F(LinkMatchTest, HintShowsATakeablePairForSomeSeconds) {
  LoadBoard(game, {kEmptyRow, "00 31 00 00 00 00 00 31 00 00 00 00 00 00 00 00 00 00", kEmptyRow, kEmptyRow, kEmptyRow, kEmptyRow});
  OnLinkHintClicked(game);
  const Form& f = game.form;
  EXPECT_TRUE(f.linkPathMiddleLeg.Visible);
  EXPECT_EQ(f.linkPathFirstLeg.X1, LinkCellCentre(1, 1).x) << "from the first tile of the pair";
  EXPECT_EQ(f.linkCountdown.Caption, FormatSignedNumber(240 - kLinkHintSeconds));
  EXPECT_EQ(f.linkMessage.Caption, "提示：连线连着的两张（扣10秒）");
  EXPECT_EQ(game.link.Board({1, 1}).str(), "31") << "the hint takes nothing away";
  // Stopping the timer by hand stands for a finished game. The clock must then keep its 50, where
  // a working hint would leave 40.
  game.form.linkCountdownTimer.Enabled = false;
  game.form.linkCountdown.Caption = " 50";
  OnLinkHintClicked(game);
  EXPECT_EQ(f.linkCountdown.Caption, " 50");
}

// When no pair can be taken, the tiles left change places until one can; nothing else changes.
TEST_F(LinkMatchTest, AStuckBoardIsReshuffledAfterThePairBeforeIt) {
  // 33 and 35 cross in the corner: each pair needs three turns round the other.
  LoadBoard(game, {"33 35 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00",
                   "35 33 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00", kEmptyRow,
                   "00 00 00 00 00 15 15 00 00 00 00 00 00 00 00 00 00 00", kEmptyRow, kEmptyRow});
  // The pair at (5, 3) comes up first although four tiles stand before it in board order, which
  // confirms that the corner really is stuck.
  ASSERT_EQ(FindLinkPair(game.link).first, At(5, 3));
  Click(game, At(5, 3));
  Click(game, At(6, 3));
  EXPECT_EQ(game.form.linkMessage.Caption, "没有能连的牌了，已重新洗牌");
  EXPECT_GE(FindLinkPair(game.link).first, 0);
  // A multiset ignores which cell holds which tile, so it accepts any new order but notices a tile
  // that was lost, added or changed. The same four cells stay filled, and each picture must follow
  // its new code.
  std::multiset<std::string> left;
  for (int i : {At(0, 0), At(1, 0), At(0, 1), At(1, 1)}) {
    const std::string code = game.link.Board(LinkCellOf(i)).str();
    left.insert(code);
    EXPECT_EQ(game.form.linkTileImages[static_cast<std::size_t>(i)].Picture, "pic/" + code + ".gif");
  }
  EXPECT_EQ(left, (std::multiset<std::string>{"33", "33", "35", "35"}));
}

// Hints cost seconds; the clock never goes below 0, and the hint that takes the last seconds ends
// the game as the clock running out does.
TEST_F(LinkMatchTest, HintsThatUseUpTheTimeEndTheGameAtZero) {
  // A hint costs 10 seconds: 25 becomes 15 and play goes on, 10 becomes 0, and 4 stops at 0
  // instead of becoming -6.
  const struct {
    const char* before;
    const char* after;
    bool playing;
  } cases[] = {{" 25", " 15", true}, {" 10", " 0", false}, {" 4", " 0", false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.before);
    // Each case needs a fresh start, since the case before it has ended its game and stopped the
    // countdown.
    PushDeal(random, 7);
    OnLinkStartButtonClicked(game, 0);
    LoadBoard(game, {kEmptyRow, "00 31 00 00 00 00 00 31 00 00 00 00 00 00 00 00 00 00", kEmptyRow, kEmptyRow, kEmptyRow, kEmptyRow});
    const Form& f = game.form;
    game.form.linkCountdown.Caption = c.before;
    OnLinkHintClicked(game);
    EXPECT_EQ(f.linkCountdown.Caption, c.after);
    EXPECT_EQ(f.linkCountdownTimer.Enabled, c.playing);
    // For the first case these 30 seconds use up the 15 that are left; for the other two they show
    // that nothing moves after the end. The same closing state is then expected of the three.
    host.advance(30'000);
    EXPECT_EQ(f.linkCountdown.Caption, " 0") << "no tick writes less than 0";
    EXPECT_FALSE(f.linkCountdownTimer.Enabled);
    EXPECT_EQ(f.linkScoreLabel.Caption, "你的得分是：0分");
    EXPECT_EQ(f.linkMessage.Caption, "时间到！点“开始”再来一局");
    EXPECT_FALSE(f.linkPathMiddleLeg.Visible) << "no hint stands over a finished game";
  }
  game.form.linkCountdown.Caption = "x";
  OnLinkCountdownTick(game);
  EXPECT_EQ(game.form.linkCountdown.Caption, " 0") << "an unreadable clock counts as 0";
}

// A taken pair's path shows how it went, then leaves the emptied cells; a hint's path stays
// while its pair is still there to be taken.
TEST_F(LinkMatchTest, APathLeavesTheCellsOfItsTakenPair) {
  LoadBoard(game, {kEmptyRow, "00 31 00 00 00 00 00 31 00 00 00 00 00 00 00 00 00 00",
                   "00 00 00 00 00 15 15 00 00 00 00 00 00 00 00 00 00 00", kEmptyRow, kEmptyRow, kEmptyRow});
  const Form& f = game.form;
  // A path may use any of the three legs, so it counts as gone only when none of them is visible.
  const auto pathShown = [&f] {
    return f.linkPathFirstLeg.Visible || f.linkPathMiddleLeg.Visible || f.linkPathLastLeg.Visible;
  };
  OnLinkHintClicked(game);
  host.advance(5000);
  EXPECT_TRUE(pathShown()) << "the hinted pair is still on the board";
  Click(game, At(1, 1));
  Click(game, At(7, 1));
  EXPECT_TRUE(pathShown()) << "the taken pair's path shows at once";
  host.advance(kLinkPathMs);
  EXPECT_FALSE(pathShown());
  Click(game, At(5, 2));
  Click(game, At(6, 2));
  // This hint comes while the last pair's path is still up and finds no pair. It must not keep
  // that path from being cleared.
  OnLinkHintClicked(game);
  host.advance(kLinkPathMs);
  EXPECT_FALSE(pathShown()) << "nothing is left to hint, and the last path has gone";
}

// The board and its paths stand right of the tab buttons and inside the window, at every zoom.
TEST_F(LinkMatchTest, NoTileLiesUnderTheTabsOrOutsideTheWindow) {
  const Form& f = game.form;
  const Control& panel = f.sidePanels[1];
  // Tile positions are relative to their parent, so the shift below gives window positions only if
  // that parent is this panel.
  ASSERT_TRUE(f.linkTileImages[0].parent == &panel);
  const auto onWindow = [&panel](const Control& c) {
    PixelBox box = PixelBoxOf(c);
    const PixelBox origin = PixelBoxOf(panel);
    box.left += origin.left;
    box.top += origin.top;
    return box;
  };
  const PixelBox window = PixelBoxOf(f.windowControl);
  // Both sides are zoomed before they are compared, so a tile that fits at 1.0 but touches a tab
  // or the edge at another zoom is still found.
  for (double zoom : {1.0, 1.25, 1.5, 2.0}) {
    SCOPED_TRACE(zoom);
    const PixelBox inside = ZoomedBox(window, zoom);
    for (const Control& tile : f.linkTileImages) {
      const PixelBox t = ZoomedBox(onWindow(tile), zoom);
      EXPECT_TRUE(t.left >= 0 && t.top >= 0 && t.right() <= inside.right() && t.bottom() <= inside.bottom())
          << "tile " << tile.index << " leaves the window";
      // Index 2 of each tab array is taken as the tab on this panel, so it is shifted by the same
      // origin as the tiles.
      for (const Control* tab : {&f.tableTabs[2], &f.settingsTabs[2], &f.linkMatchTabs[2], &f.puzzleTabs[2]}) {
        EXPECT_FALSE(t.Overlaps(ZoomedBox(onWindow(*tab), zoom))) << "tile " << tile.index << " under " << tab->name;
      }
    }
  }
}

}  // namespace
