/*
 * Checks how a link-match board is dealt, how a pair is taken from it and how a stuck board is
 * reshuffled. Boards come from DealLinkBoard with a seeded generator, or from LoadLinkBoard, which
 * turns six rows of text into cells. Each case starts from a fresh LinkState, so no board or count
 * carries over. Refusals are checked against a copy of the board made beforehand, and FindLinkPair
 * tells whether a loaded or reshuffled board has a pair to take.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "core/random.h"
#include "core/wall.h"
#include "sidegames/link_board.h"
#include "sidegames/link_board_text.h"
#include "sidegames/link_path.h"
#include "support/scripted_random.h"

namespace {
// Sorting drops the places, so two boards with the same tiles in other cells compare equal. Equal
// codes stay listed once per tile, so a lost or doubled tile shows up.
std::vector<std::string> CodesOnTheBoard(const LinkState& s) {
  std::vector<std::string> codes;
  for (int i = 0; i < kLinkTiles; ++i) {
    if (!s.IsEmpty(LinkCellOf(i))) codes.push_back(s.Board(LinkCellOf(i)).str());
  }
  std::sort(codes.begin(), codes.end());
  return codes;
}

TEST(DealLinkBoardTest, LaysTheWallShuffleInsideAnEmptyRing) {
  LinkState s;
  // A count left over from an earlier game, which the deal must set back to 0.
  s.LinkPairsCleared = 12;
  // Both generators start from one seed: the first deals, the second gives ShuffleTiles the same
  // draws to build the expected wall. An extra draw before the shuffle in DealLinkBoard would make
  // the two walls differ.
  Pcg32Random random(7), same(7);
  DealLinkBoard(s, random);
  std::array<TileCode, 108> wall{};
  ShuffleTiles(wall, same);
  EXPECT_EQ(s.LinkTiles, wall);
  for (int i = 0; i < kLinkTiles; ++i) EXPECT_EQ(s.Board(LinkCellOf(i)), wall[static_cast<std::size_t>(i)]) << i;
  // The ring is one cell wide, at columns -1 and kLinkColumns and rows -1 and kLinkRows. This loop
  // covers its top and bottom with the corners, the next one its two sides. Edge tiles join
  // through these cells, so a tile left here would block them.
  for (int c = -1; c <= kLinkColumns; ++c) {
    for (int r : {-1, kLinkRows}) EXPECT_TRUE(s.IsEmpty({c, r})) << c << "," << r;
  }
  for (int r = 0; r < kLinkRows; ++r) {
    for (int c : {-1, kLinkColumns}) EXPECT_TRUE(s.IsEmpty({c, r})) << c << "," << r;
  }
  EXPECT_EQ(s.LinkPairsCleared, 0);
}

// Only two real, equal tiles that join go; every refusal leaves the board and the count alone.
TEST(TakeLinkPairTest, TakesOnlyEqualTilesThatJoin) {
  // Three 15s stand at (5,2), (6,2) and (5,4), a 16 at (7,2), and (5,1) is cleared. The 15 at
  // (5,4) has blocking tiles on all four sides, so it matches the others in code but no line can
  // leave it.
  constexpr LinkBoardText kBoard = {kLinkWallRow,
                                    "## ## ## ## ## 00 ## ## ## ## ## ## ## ## ## ## ## ##",
                                    "## ## ## ## ## 15 15 16 ## ## ## ## ## ## ## ## ## ##",
                                    kLinkWallRow,
                                    "## ## ## ## ## 15 ## ## ## ## ## ## ## ## ## ## ## ##",
                                    kLinkWallRow};
  const struct {
    const char* why;
    int first, second;
    LinkPairVerdict verdict;
  } cases[] = {
      {"no first pick yet", -1, LinkAt(5, 2), LinkPairVerdict::NoPair},
      {"the same tile twice", LinkAt(5, 2), LinkAt(5, 2), LinkPairVerdict::NoPair},
      {"a cleared cell first", LinkAt(5, 1), LinkAt(5, 2), LinkPairVerdict::EmptyCell},
      {"a cleared cell second", LinkAt(5, 2), LinkAt(5, 1), LinkPairVerdict::EmptyCell},
      {"different codes side by side", LinkAt(6, 2), LinkAt(7, 2), LinkPairVerdict::Different},
      {"equal codes walled apart", LinkAt(5, 2), LinkAt(5, 4), LinkPairVerdict::NoPath},
      {"equal neighbours", LinkAt(5, 2), LinkAt(6, 2), LinkPairVerdict::Taken},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.why);
    LinkState s;
    LoadLinkBoard(s, kBoard);
    const auto before = s.LinkBoard;
    EXPECT_EQ(TakeLinkPair(s, c.first, c.second), c.verdict);
    if (c.verdict != LinkPairVerdict::Taken) {
      EXPECT_EQ(s.LinkBoard, before);
      EXPECT_EQ(s.LinkPairsCleared, 0);
      continue;
    }
    // Just the taken case gets past the continue, so the first pick of -1 is never turned into a
    // cell.
    EXPECT_TRUE(s.IsEmpty(LinkCellOf(c.first)));
    EXPECT_TRUE(s.IsEmpty(LinkCellOf(c.second)));
    EXPECT_EQ(s.LinkPairsCleared, 1);
    // Neighbours need no cell between them, so the turn points are the two tiles themselves.
    EXPECT_EQ(s.TurnFirst, LinkCellOf(c.first)) << "the path's turns stay for drawing it";
    EXPECT_EQ(s.TurnSecond, LinkCellOf(c.second));
  }
}

// 33 and 35 cross in the corner: each pair needs three turns round the other.
constexpr LinkBoardText kCrossedCorner = {"33 35 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00",
                                          "35 33 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00",
                                          kLinkEmptyRow, kLinkEmptyRow, kLinkEmptyRow, kLinkEmptyRow};

TEST(ReshuffleWhenStuckTest, AStuckBoardChangesPlacesUntilAPairCanGo) {
  for (std::uint64_t seed = 1; seed <= 20; ++seed) {
    SCOPED_TRACE(seed);
    LinkState s;
    LoadLinkBoard(s, kCrossedCorner);
    // A first index below 0 means no pair. The board has to be stuck at the start, or the
    // reshuffle would rightly leave it alone.
    ASSERT_LT(FindLinkPair(s).first, 0);
    Pcg32Random random(seed);
    // Two 33s and two 35s fit these four cells in six ways, and the two with equal tiles on the
    // diagonals are stuck again. One shuffle is therefore not always enough, and the tries must go
    // on until a pair can go.
    EXPECT_TRUE(ReshuffleWhenStuck(s, random));
    EXPECT_GE(FindLinkPair(s).first, 0);
    EXPECT_EQ(CodesOnTheBoard(s), (std::vector<std::string>{"33", "33", "35", "35"}));
    for (int i : {LinkAt(0, 0), LinkAt(1, 0), LinkAt(0, 1), LinkAt(1, 1)}) {
      EXPECT_FALSE(s.IsEmpty(LinkCellOf(i))) << "the tiles keep the cells they held: " << i;
    }
  }
}

// A board with a pair to take, and a cleared one, are left alone and draw nothing.
TEST(ReshuffleWhenStuckTest, ABoardThatIsNotStuckStaysAsItIs) {
  const struct {
    const char* why;
    LinkBoardText board;
    int cleared;
  } cases[] = {
      {"a pair can go",
       {kCrossedCorner[0], kCrossedCorner[1], kLinkEmptyRow,
        "00 00 00 00 00 15 15 00 00 00 00 00 00 00 00 00 00 00", kLinkEmptyRow, kLinkEmptyRow},
       2},
      {"every pair has gone",
       {kLinkEmptyRow, kLinkEmptyRow, kLinkEmptyRow, kLinkEmptyRow, kLinkEmptyRow, kLinkEmptyRow}, kLinkPairs},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.why);
    LinkState s;
    LoadLinkBoard(s, c.board);
    // LoadLinkBoard does not touch the count, so each case sets its own. An empty board has no
    // pair either, yet it must count as finished and not as stuck.
    s.LinkPairsCleared = static_cast<std::int16_t>(c.cleared);
    const auto before = s.LinkBoard;
    ScriptedRandom random({0.5F, 0.5F});
    EXPECT_FALSE(ReshuffleWhenStuck(s, random));
    EXPECT_EQ(s.LinkBoard, before);
    EXPECT_EQ(random.Next(), 0.5F) << "no draw is taken";
  }
}

// Where no order of the tiles left can join a pair, the tries give up and the board keeps its tiles.
TEST(ReshuffleWhenStuckTest, ABoardNoShuffleCanFreeGivesUpWithItsTiles) {
  LinkState s;
  LoadLinkBoard(s, {"33 35 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00", kLinkEmptyRow, kLinkEmptyRow,
                    kLinkEmptyRow, kLinkEmptyRow, kLinkEmptyRow});
  ScriptedRandom random({}, 0.75F);
  // True says that the board was stuck and was shuffled, not that a pair can now go. One 33 and
  // one 35 never match in any order, so without a limit on the tries this call would not return.
  EXPECT_TRUE(ReshuffleWhenStuck(s, random));
  EXPECT_EQ(CodesOnTheBoard(s), (std::vector<std::string>{"33", "35"}));
  EXPECT_LT(FindLinkPair(s).first, 0);
}
}  // namespace
