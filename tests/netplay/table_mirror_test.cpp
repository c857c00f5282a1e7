// The seat's mirror, fed with messages as the server sends them: scripted ones, and every
// message of seeded hands the engine plays, after each of which the mirror must show what the
// engine's table shows to that seat.
#include "netplay/table_mirror.h"

#include <gtest/gtest.h>

#include <QJsonArray>
#include <QJsonDocument>
#include <string>
#include <vector>

#include "core/tiles.h"
#include "netplay/protocol.h"
#include "recorded_hands.h"

namespace {
// The events the mirror told, by name and local seat.
class EventLog : public TableEvents {
 public:
  void dealt(const Table&) override { log.push_back("dealt"); }
  void drew(const Table&, int seat) override { log.push_back("drew " + std::to_string(seat)); }
  void drewReplacement(const Table&, int seat, int) override { log.push_back("replacement " + std::to_string(seat)); }
  // The event carries no seat, so the entry reads it from the table: the mirror must have set
  // LastDiscarder before it tells the event.
  void discarded(const Table& t) override { log.push_back("discarded " + std::to_string(t.LastDiscarder)); }
  void melded(const Table&, int seat, MeldKind, std::string_view) override { log.push_back("melded " + std::to_string(seat)); }
  void offerChanged(const Table&) override { log.push_back("offer"); }
  void settled(const Table&) override { log.push_back("settled"); }
  void sound(TableSound) override { log.push_back("sound"); }
  std::vector<std::string> log;
};

// The result is dereferenced unchecked, so the text must be a message ReadServerMessage accepts.
// The misfits below pass this step too, which leaves their refusal to apply().
QJsonObject Message(const char* json) { return *ReadServerMessage(json); }

// A concealed hand as the mirror shows it: two characters "00" per tile, so 13 tiles give 26 zeros
// and no tiles give an empty string.
std::string Hidden(int tiles) {
  std::string s;
  for (int i = 0; i < tiles; ++i) s += "00";
  return s;
}

class MirrorTest : public ::testing::Test {
 protected:
  // The own seat is set before the deal because messages name server seats and the mirror turns
  // them so that its own is local 0. From seat 2, server seats 2, 3, 0, 1 become local 0, 1, 2, 3.
  // The deal also leaves "dealt" as the first entry of the log in every test of this fixture.
  void SetUp() override {
    mirror.setOwnSeat(2);
    mirror.apply(Message(R"({"v":2,"type":"dealt","hand":"31111213141516171819313233","held":[13,13,13,13],)"
                         R"("dealer":3,"die":4,"wall":56,"wallPos":52,"handNumber":5,"totals":[8000,8100,7900,8000]})"));
  }
  // Declared before the mirror, which is constructed with it and keeps telling it events; members
  // are destroyed in reverse order, so the log outlives the mirror.
  EventLog events;
  TableMirror mirror{events};
};

TEST_F(MirrorTest, DealTurnsTheSeatsAndHidesTheOtherHands) {
  const Table& t = mirror.table();
  // The message has a 31 in front; the mirror keeps the own hand sorted, so both 31s stand
  // together after the 19.
  EXPECT_EQ(t.Hand[0].view(), "11121314151617181931313233");
  for (int s = 1; s < 4; ++s) EXPECT_EQ(t.Hand[static_cast<std::size_t>(s)].view(), Hidden(13)) << s;
  EXPECT_EQ(t.CurrentSeat, 1);  // server seat 3 from seat 2
  // Totals arrive in server order and are turned like the seats: 7900 stands at index 2, the own
  // seat, and 8100 at index 1, which is local 3.
  EXPECT_EQ(t.Totals[0], 7900);
  EXPECT_EQ(t.Totals[2], 8000);
  EXPECT_EQ(t.Totals[3], 8100);
  EXPECT_EQ(t.WallLeft, 56);
  EXPECT_EQ(mirror.handNumber(), 5);
  // A deal alone does not make it the player's turn; that takes an ask with a discard, as the next
  // test shows.
  EXPECT_EQ(t.Phase, HandPhase::SeatTurn);
}

TEST_F(MirrorTest, DrawsDiscardsAndMeldsMoveTheRightHands) {
  mirror.apply(Message(R"({"v":2,"type":"drew","seat":3,"held":14,"wall":55,"wallPos":53})"));
  mirror.apply(Message(R"({"v":2,"type":"discarded","seat":3,"tile":"31","held":13})"));
  // The phase follows what the ask offers: a pong on another seat's discard gives ClaimOffer,
  // while the ask with "discard" further down gives PlayerTurn.
  mirror.apply(Message(R"({"v":2,"type":"ask","serial":7,"seat":2,"pong":true,"deadlineMs":20000})"));
  EXPECT_EQ(mirror.table().Phase, HandPhase::ClaimOffer);
  EXPECT_TRUE(mirror.table().Offered.pong);
  ASSERT_TRUE(mirror.ask());
  EXPECT_EQ(mirror.ask()->deadlineMs, 20000);
  mirror.apply(Message(R"({"v":2,"type":"melded","seat":2,"kind":"pong","tile":"31","held":11,)"
                       R"("melds":[["31",3]],"kongs":0})"));
  // A reference to the mirror's live table, so the checks below see each later message without
  // fetching it again.
  const Table& t = mirror.table();
  // The pong takes both 31s out of the 13 tiles and leaves 11. The third tile is the claimed
  // discard, which still counts in DiscardCount.
  EXPECT_EQ(t.Hand[0].view(), "1112131415161718193233");
  EXPECT_EQ(MeldTile(t, 0, 1), "31");
  EXPECT_EQ(t.DiscardCount, 1);
  EXPECT_EQ(t.LastDiscarder, 1);
  // The meld settles the claim, so the open ask is gone without a call to answered().
  EXPECT_FALSE(mirror.ask());
  EXPECT_EQ(t.Phase, HandPhase::SeatTurn);
  mirror.apply(Message(R"({"v":2,"type":"ask","serial":7,"seat":2,"discard":true,"deadlineMs":20000})"));
  EXPECT_EQ(t.Phase, HandPhase::PlayerTurn);
  // Answering ends the player's turn at once, before any message from the server confirms the
  // move.
  mirror.answered();
  EXPECT_EQ(t.Phase, HandPhase::SeatTurn);
  mirror.apply(Message(R"({"v":2,"type":"discarded","seat":2,"tile":"19","held":11})"));
  EXPECT_EQ(t.Hand[0].view(), "11121314151617183233");
  mirror.apply(Message(R"({"v":2,"type":"drew","seat":0,"held":14,"wall":54,"wallPos":54})"));
  mirror.apply(Message(R"({"v":2,"type":"drewReplacement","seat":2,"slot":106,"tile":"57","held":12,"wall":53})"));
  EXPECT_EQ(t.Hand[2].view(), Hidden(14));
  EXPECT_EQ(t.Hand[0].view(), "1112131415161718323357");
  // The replacement comes from the slot the message names, and that wall place is marked as used.
  EXPECT_EQ(t.Wall[106].view(), kUsedMark);
  const std::vector<std::string> expected = {"dealt",       "drew 1", "discarded 1", "offer",        "offer",
                                             "sound",       "melded 0", "offer",     "offer",        "discarded 0",
                                             "drew 2",      "replacement 0"};
  // The whole order is compared, from the deal in SetUp on, with local seats: server seat 3 logs
  // as 1, seat 0 as 2.
  EXPECT_EQ(events.log, expected);
}

TEST_F(MirrorTest, SettlementShowsEveryHandAndMovesTheTotals) {
  mirror.apply(Message(R"({"v":2,"type":"settled","settlement":[-2,6,-2,-2],"totals":[7900,8400,7800,7900],)"
                       R"("hands":["1112","1314","1516","1718"],"handNumber":5})"));
  const Table& t = mirror.table();
  EXPECT_EQ(t.Phase, HandPhase::Settled);
  // Hands are turned as well: "1516" is third in the message, the own seat's, and "1112" belongs
  // to server seat 0, local 2.
  EXPECT_EQ(t.Hand[0].view(), "1516");
  EXPECT_EQ(t.Hand[2].view(), "1112");
  EXPECT_EQ(t.LastSettlement[3], 6);
  // RunPoints counts 50 for each settlement point: 6 * 50 = 300, which is also the step from 8100
  // to 8400 in that seat's total.
  EXPECT_EQ(t.RunPoints[3], 300);
  EXPECT_EQ(t.Totals[1], 7900);
}

// Numbers beyond what the table's fields hold are cut to their bounds, not converted past them.
TEST_F(MirrorTest, HugeNumbersStayInTheirFields) {
  mirror.apply(Message(R"({"v":2,"type":"ask","serial":7,"seat":2,"discard":true,"deadlineMs":1e300})"));
  ASSERT_TRUE(mirror.ask());
  EXPECT_GT(mirror.ask()->deadlineMs, 0);
  mirror.apply(Message(R"({"v":2,"type":"settled","settlement":[2147483647,0,0,0],"totals":[1e300,-1e300,0,0]})"));
  const Table& t = mirror.table();
  // The product is 107,374,182,350, beyond 32 bits, so both the field and this expression need
  // 64-bit arithmetic. Server seat 0 is local 2.
  EXPECT_EQ(t.RunPoints[2], 50LL * 2147483647);
  EXPECT_GT(t.Totals[2], 0);
  EXPECT_LT(t.Totals[3], 0);
}

// Each of these would otherwise write outside a hand or show a tile no tile has.
TEST_F(MirrorTest, MessagesThatDoNotFitChangeNothing) {
  // Every entry is readable JSON with one thing that does not fit, such as seat 7, an own draw
  // without its tile, a deal of 15 tiles, a settlement for two seats, or an ask meant for seat 1
  // while the mirror sits at seat 2.
  const char* bad[] = {
      R"({"v":2,"type":"drew","seat":7,"held":14})",
      R"({"v":2,"type":"drew","seat":2,"tile":"99","held":14})",
      R"({"v":2,"type":"drew","seat":2,"held":14})",
      R"({"v":2,"type":"discarded","seat":1,"tile":"4x","held":12})",
      R"({"v":2,"type":"drewReplacement","seat":1,"slot":5000,"held":14})",
      R"({"v":2,"type":"melded","seat":1,"kind":"triple","tile":"11","held":11})",
      R"({"v":2,"type":"dealt","hand":"111213141516171819313233343536","dealer":0})",
      R"({"v":2,"type":"settled","settlement":[1,2]})",
      R"({"v":2,"type":"ask","seat":1,"win":true})",
      R"({"v":2,"type":"snapshot","hand":12})",
  };
  const std::string before = std::string(mirror.table().Hand[0].view()) + std::to_string(mirror.table().DiscardCount);
  // A refused message must also stay silent, since a listener told of it would act on a change
  // that never happened.
  const std::size_t told = events.log.size();
  for (const char* message : bad) EXPECT_EQ(mirror.apply(Message(message)), MirrorChange::None) << message;
  EXPECT_EQ(std::string(mirror.table().Hand[0].view()) + std::to_string(mirror.table().DiscardCount), before);
  EXPECT_EQ(events.log.size(), told);
}

// After every message, each seat's mirror shows the engine's table as that seat may see it.
TEST(MirrorOfRecordedHands, FollowsTheEngineSeatBySeat) {
  // The mirrors hold references into this array, so it is declared first and outlives them.
  std::array<EventLog, 4> logs;
  std::vector<std::unique_ptr<TableMirror>> mirrors;
  for (int s = 0; s < 4; ++s) {
    mirrors.push_back(std::make_unique<TableMirror>(logs[static_cast<std::size_t>(s)]));
    mirrors.back()->setOwnSeat(s);
  }
  int checked = 0;
  PlayRecordedHands(20260614, 60, [&](const Table& t, int seat, const QByteArray& message) {
    // A message goes to the mirror of the seat it was sent to, and the checks below concern that
    // mirror alone. The others may still be waiting for their own message about the same move.
    TableMirror& mirror = *mirrors[static_cast<std::size_t>(seat)];
    ASSERT_NE(mirror.apply(*ReadServerMessage(message)), MirrorChange::None) << message.toStdString();
    const Table& m = mirror.table();
    for (int s = 0; s < 4; ++s) {
      const int local = mirror.localSeat(s);
      const SeatHand& truth = t.Hand[static_cast<std::size_t>(s)];
      // Before the settlement another seat's hand must be exactly as many "00" as it has tiles, so
      // a real tile showing through fails as surely as a wrong count. For open hands the number of
      // tiles is enough here.
      if (IsSettled(t) || s == seat) {
        EXPECT_EQ(TileCount(m.Hand[static_cast<std::size_t>(local)]), TileCount(truth));
      } else {
        ASSERT_EQ(m.Hand[static_cast<std::size_t>(local)].view(), Hidden(TileCount(truth))) << message.toStdString();
      }
      EXPECT_EQ(m.Totals[static_cast<std::size_t>(local)], t.Totals[static_cast<std::size_t>(s)]);
      EXPECT_EQ(MeldCount(m, local), MeldCount(t, s));
      EXPECT_EQ(KongCount(m, local), KongCount(t, s));
    }
    // A copy, because the engine's table is const and its hand need not be in order, while the
    // mirror's own hand is sorted.
    SeatHand own = t.Hand[static_cast<std::size_t>(seat)];
    own.sort();
    ASSERT_EQ(m.Hand[0].view(), own.view()) << message.toStdString();
    EXPECT_EQ(m.DiscardCount, t.DiscardCount);
    EXPECT_EQ(m.WallLeft, t.WallLeft);
    ++checked;
  });
  // At least twenty messages per seat and hand, 4,800 in all, so that the test cannot pass on
  // hands that sent next to nothing.
  EXPECT_GT(checked, 60 * 4 * 20);
}
}  // namespace
