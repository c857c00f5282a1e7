// The window at a table with friends: what the player does goes to the server, only when the
// table waits for it, and the window's own table and totals come back untouched.
#include <gtest/gtest.h>

#include "core/random.h"
#include "core/wall.h"
#include "engine/deal.h"
#include "game/announcement.h"
#include "game/friends_table.h"
#include "game/hand_start.h"
#include "game/pause.h"
#include "game/score_file.h"
#include "game/side_shared.h"
#include "support/game_fixture.h"

namespace {
class FriendsTable : public GameFixture {
 protected:
  // Joined as the table's creator, the other seats as the server names them.
  void Join() {
    OnFriendsButtonClicked(game);
    OnFriendsCreateClicked(game);
    OnFriendsJoined(game, "K7P2QX", true);
    OnFriendsSeats(game, {"我", "阿明", "", ""}, {true, true, false, false}, false);
  }
  // The server's first hand as this seat sees it, the player holding a tile too many.
  Table DealtByServer() {
    Table t;
    Pcg32Random random(5);
    ShuffleWall(t, random);
    DealHand(t, random);
    t.CurrentSeat = 0;
    t.Phase = HandPhase::SeatTurn;
    return t;
  }
  void PlayerToDiscard(Table& t) {
    t.Phase = HandPhase::PlayerTurn;
    t.SeatToAct = 0;
    game.friendsEvents.offerChanged(t);
  }
  std::vector<std::string>& calls() { return host.friendsCalls; }
};

TEST_F(FriendsTable, CreatingSendsTheRequestAndJoiningShowsTheSeatsAndCode) {
  Join();
  ASSERT_EQ(calls().size(), 1u);
  EXPECT_EQ(calls()[0].rfind("open " + game.settings.serverHost + ":", 0), 0u) << calls()[0];
  EXPECT_TRUE(game.friends.active);
  EXPECT_EQ(game.form.friendsCodeBox.Caption, "K7P2QX");
  EXPECT_TRUE(game.form.friendsStartButton.Enabled);
  EXPECT_FALSE(game.form.friendsCreateButton.Enabled);
  EXPECT_EQ(game.form.seatNames[1].Caption, "阿明");
  EXPECT_EQ(game.form.seatNames[2].Caption, "电脑");
  EXPECT_TRUE(game.form.seatNames[3].Visible);
  OnFriendsStartClicked(game);
  EXPECT_EQ(calls().back(), "start");
}

TEST_F(FriendsTable, AJoinNeedsACode) {
  OnFriendsJoinClicked(game);
  EXPECT_TRUE(calls().empty());
  EXPECT_FALSE(game.friends.connecting);
}

TEST_F(FriendsTable, TheServersDealIsDrawnAndTheWindowsOwnDealRefused) {
  Join();
  Table t = DealtByServer();
  game.friendsEvents.dealt(t);
  EXPECT_FALSE(game.form.friendsFrame.Visible);
  EXPECT_EQ(std::string_view(game.table.Hand[0]), std::string_view(t.Hand[0]));
  host.advance(200);
  EXPECT_FALSE(game.form.handTiles[0].Picture.empty());
  const Table before = game.table;
  OnShuffleButtonClicked(game);
  OnDealButtonClicked(game);
  EXPECT_EQ(std::string_view(game.table.Hand[1]), std::string_view(before.Hand[1]));
}

TEST_F(FriendsTable, ADiscardIsSentOnceAndOnlyWhenDue) {
  Join();
  Table t = DealtByServer();
  game.friendsEvents.dealt(t);
  OnHandTileClicked(game, 2);
  EXPECT_EQ(calls().size(), 1u) << "no discard is due yet";
  PlayerToDiscard(t);
  OnHandTileClicked(game, 2);
  ASSERT_EQ(calls().size(), 2u);
  EXPECT_EQ(calls().back(), "answer discard " + std::string(std::string_view(t.Hand[0]).substr(4, 2)));
  OnHandTileClicked(game, 3);
  OnPongButtonClicked(game);
  EXPECT_EQ(calls().size(), 2u) << "a second click before the server moves on sends nothing";
}

TEST_F(FriendsTable, ClaimButtonsAnswerWhatIsOffered) {
  struct Case {
    Offer offer;
    void (*click)(Game&, int);
    const char* sent;  // nullptr: nothing goes out
  };
  const Case cases[] = {
      {{false, false, true}, OnPongButtonClicked, "answer pong"},
      {{false, false, true}, OnKongButtonClicked, nullptr},
      {{true, false, false}, OnWinButtonClicked, "answer win"},
      {{false, true, true}, OnPassButtonClicked, "answer pass"},
      {{false, false, true}, OnHandTileClicked, "answer pass"},
  };
  Join();
  Table t = DealtByServer();
  game.friendsEvents.dealt(t);
  for (const Case& c : cases) {
    calls().clear();
    t.Phase = HandPhase::ClaimOffer;
    t.Offered = c.offer;
    game.friendsEvents.offerChanged(t);
    c.click(game, 0);
    if (c.sent == nullptr) {
      EXPECT_TRUE(calls().empty());
    } else {
      ASSERT_EQ(calls().size(), 1u);
      EXPECT_EQ(calls()[0], c.sent);
    }
  }
}

TEST_F(FriendsTable, TheHintWorksOnTheSeatsViewWithTheOtherHandsHidden) {
  Join();
  Table t = DealtByServer();
  t.Hand[0].assign("1112131415161718193132333951");
  for (std::size_t seat = 1; seat < 4; ++seat) t.Hand[seat].assign(std::string(2 * TileCount(t.Hand[seat]), '0'));
  game.friendsEvents.dealt(t);
  PlayerToDiscard(t);
  OnHintButtonClicked(game, 0);
  host.advance(20000);
  EXPECT_TRUE(game.form.hintMark.Visible) << "the hint marks a tile";
  EXPECT_EQ(calls().size(), 1u) << "the hint sends nothing";
}

TEST_F(FriendsTable, ClicksWhileThePlayerHasPausedSendNothing) {
  Join();
  Table t = DealtByServer();
  game.friendsEvents.dealt(t);
  PlayerToDiscard(t);
  PauseTable(game, PauseCause::Player);
  OnHandTileClicked(game, 0);
  EXPECT_EQ(calls().size(), 1u);
  ResumeTable(game);
  OnHandTileClicked(game, 0);
  EXPECT_EQ(calls().size(), 2u);
}

TEST_F(FriendsTable, TheNextHandButtonTellsTheServerThePlayerIsReady) {
  Join();
  Table t = DealtByServer();
  game.friendsEvents.dealt(t);
  t.Phase = HandPhase::Settled;
  t.LastSettlement = {3, -1, -1, -1};
  game.friendsEvents.settled(t);
  EXPECT_TRUE(game.form.nextHandButton.Enabled);
  OnNextHandButtonClicked(game);
  EXPECT_EQ(calls().back(), "answer ready");
  EXPECT_FALSE(game.form.nextHandButton.Enabled);
}

TEST_F(FriendsTable, LeavingBringsBackTheWindowsOwnTableAndTotals) {
  game.table.Totals = {12000, 7000, 6500, 6500};
  Join();
  Table t = DealtByServer();
  game.friendsEvents.dealt(t);
  // A side game's reward while away is the player's own.
  AddReward(game, 100);
  EXPECT_EQ(game.table.Totals[0], kStartingTotal);
  OnFriendsLeaveClicked(game);
  EXPECT_EQ(calls().back(), "close");
  EXPECT_FALSE(game.friends.active);
  EXPECT_EQ(game.table.Totals[0], 12100);
  EXPECT_EQ(game.form.TotalScore(0).Caption, "12100");
  EXPECT_TRUE(game.form.shuffleButton.Enabled);
  EXPECT_FALSE(game.form.seatNames[1].Visible);
  // Late news of the table left behind draws nothing.
  game.friendsEvents.dealt(t);
  EXPECT_EQ(game.table.Totals[0], 12100);
}

// What the felt shows of one piece: nothing, or its picture where it stands.
std::string Look(const Control& c) {
  const std::string name = std::string(c.name) + "(" + std::to_string(c.index) + ") ";
  if (!c.Visible) return name + "hidden";
  return name + c.Picture + " at " + std::to_string(c.Left) + "," + std::to_string(c.Top) + " " +
         std::to_string(c.Width) + "x" + std::to_string(c.Height);
}

// Every piece of the table the start screen draws, as the player sees it.
std::vector<std::string> StartScreenLooks(Form& f) {
  std::vector<std::string> looks;
  for (Area area : {f.OwnHand(), f.OwnMelds(), f.RightMelds(), f.TopMelds(), f.LeftMelds(), f.Discards(), f.WallTiles(),
                    f.LeftReveal(), f.RightReveal(), f.TopReveal()}) {
    for (const Control& c : area) looks.push_back(Look(c));
  }
  for (const Control* c : {&f.rightBacks, &f.topBacks, &f.leftBacks, &f.startingSeatMarker, &f.closedWallLeft,
                           &f.closedWallRight, &f.closedWallTop, &f.closedWallBottom, &f.settlementFrame}) {
    looks.push_back(Look(*c));
  }
  return looks;
}

void ExpectLooks(const std::vector<std::string>& seen, const std::vector<std::string>& expected) {
  ASSERT_EQ(seen.size(), expected.size());
  for (std::size_t i = 0; i < seen.size(); ++i) EXPECT_EQ(seen[i], expected[i]);
}

// Left mid-hand and left at the settlement, the window's own table comes back as at a fresh start,
// the hand row's backs and the computer seats' backs shown, and stays so until the next deal.
TEST_F(FriendsTable, LeavingDrawsTheStartScreenAsAFreshStartDoes) {
  SeededGame fresh(3);
  const std::vector<std::string> atStart = StartScreenLooks(fresh.game.form);
  for (bool settled : {false, true}) {
    SCOPED_TRACE(settled ? "left at the settlement" : "left mid-hand");
    Join();
    Table t = DealtByServer();
    game.friendsEvents.dealt(t);
    host.advance(500);
    if (settled) {
      t.LastSettlement = {3, -1, -1, -1};
      t.Phase = HandPhase::Settled;
      game.friendsEvents.settled(t);
    }
    OnFriendsLeaveClicked(game);
    ExpectLooks(StartScreenLooks(game.form), atStart);
    host.advance(2000);
    SCOPED_TRACE("the table's timers leave the start screen alone");
    ExpectLooks(StartScreenLooks(game.form), atStart);
  }
}

TEST_F(FriendsTable, TheScoreFileKeepsTheWindowsOwnTotalsWhileAtTheServersTable) {
  game.table.Totals = {12000, 7000, 6500, 6500};
  Join();
  Table t = DealtByServer();
  t.Totals = {8400, 7600, 8000, 8000};
  game.friendsEvents.dealt(t);
  // The window is closed mid-hand at the friends' table.
  ASSERT_TRUE(SaveScoreFile(game, true));
  SeededGame next(1);
  LoadScoreFile(next.game);
  EXPECT_EQ(next.game.table.Totals, (std::array<long long, 4>{12000, 7000, 6500, 6500}));
}

// The server's reasons are its own English: the window says them in its own words.
TEST_F(FriendsTable, ALostConnectionOrRefusalLeavesTheTableInTheWindowsWords) {
  const struct {
    bool joined;
    const char* closed;   // nullptr: refused
    const char* reason;
    const char* shown;
  } cases[] = {
      {true, "", "<b>gone</b>", "和服务器的连接断了。"},
      {true, "", "table closed", "牌桌已经结束了。"},
      {false, nullptr, "no such table", "没有这个桌号的牌桌。"},
      {false, nullptr, "the table is full", "牌桌已经坐满了。"},
      {false, nullptr, "something new", "服务器拒绝了。"},
  };
  for (const auto& c : cases) {
    if (c.joined) Join(); else OnFriendsCreateClicked(game);
    if (c.closed) OnFriendsClosed(game, c.reason); else OnFriendsRefused(game, c.reason);
    EXPECT_FALSE(game.friends.active || game.friends.connecting) << c.reason;
    EXPECT_EQ(game.form.friendsStatus.Caption, c.shown) << c.reason;
  }
}

// The server was restarted while the connection was down: the seat is not taken back, and the
// window goes back to its own table as on leaving, with no move asked of the player any more.
TEST_F(FriendsTable, ATableGoneWhileTheSeatIsTakenBackIsLeftByItself) {
  Join();
  Table t = DealtByServer();
  game.friendsEvents.dealt(t);
  PlayerToDiscard(t);
  OnFriendsConnectionLost(game);
  OnFriendsRefused(game, "no such table");
  EXPECT_FALSE(game.friends.active);
  EXPECT_EQ(game.form.friendsStatus.Caption, "牌桌已经结束了。");
  EXPECT_EQ(calls().back(), "close");
  EXPECT_NE(game.table.Phase, HandPhase::PlayerTurn);
  EXPECT_TRUE(game.form.friendsCreateButton.Enabled);
}

TEST_F(FriendsTable, TheCountdownShowsTheSecondsLeftWhileTheTableWaitsForThePlayer) {
  Join();
  Table t = DealtByServer();
  game.friendsEvents.dealt(t);
  PlayerToDiscard(t);
  OnFriendsAsked(game, 20000);
  host.advance(5100);
  EXPECT_TRUE(game.form.answerCountdown.Visible);
  EXPECT_EQ(game.form.answerCountdown.Caption, "还剩 15 秒");
  // The server answered for the player and the next seat is to act.
  t.Phase = HandPhase::SeatTurn;
  t.SeatToAct = 1;
  game.friendsEvents.offerChanged(t);
  host.advance(300);
  EXPECT_FALSE(game.form.answerCountdown.Visible);
  EXPECT_EQ(game.form.seatNames[1].style.color, 0xFF8000u) << "the seat to act stands out";
}
// The report writes a stand-in into an empty member name; the panel never takes that for the
// player's name, and takes the name the player gave.
TEST_F(FriendsTable, ThePanelsNameIsTheMembersOwnNeverTheReportsStandIn) {
  OnReportConnected(game);
  ASSERT_EQ(game.form.memberNameBox.Caption, "未输入或老版本");
  OnFriendsButtonClicked(game);
  EXPECT_EQ(game.form.friendsNameBox.Caption, "");
  OnFriendsCloseClicked(game);
  game.form.memberNameBox.Caption = "李四";
  OnFriendsButtonClicked(game);
  EXPECT_EQ(game.form.friendsNameBox.Caption, "李四");
}
}  // namespace
