// Tables through real sockets on loopback, the server in this process: hostile messages are
// refused and the table goes on, a quick player's answers are all taken, a player cut off
// mid-hand takes the seat back with the token.
#include "loopback_tables.h"

#include "core/random.h"
#include "rules/discard_choice.h"

namespace {
TEST_F(TableServerTest, HostileMessagesAreRefusedAndTheTableGoesOn) {
  EagerPlayer host(creating(), http->port());
  ASSERT_TRUE(RunUntil([&] { return host.joined; }));
  const auto seated = rawClient();
  seated->sendTextMessage(R"({"v":2,"type":"join","code":"HQ2345","name":"rude"})");
  ASSERT_TRUE(RunUntil([&] { return replies.join("").contains("\"joined\""); }));
  // Before the start, so that the table waits for no seat: at speed 0 it would mostly wait for
  // this one, which never answers.
  const struct {
    const char* what;
    QString message;
    QString reason;
  } cases[] = {
      {"a discard out of turn", R"({"v":2,"type":"answer","move":"discard","tile":"11","serial":1})", "the table does not wait for this seat"},
      {"an unknown tile", R"({"v":2,"type":"answer","move":"discard","tile":"99","serial":1})", "answer: unknown tile"},
      {"an unknown move", R"({"v":2,"type":"answer","move":"cheat","serial":1})", "answer: unknown move"},
      {"an answer to no ask", R"({"v":2,"type":"answer","move":"pass"})", "answer: no serial"},
      {"a serial out of range", R"({"v":2,"type":"answer","move":"pass","serial":-1})", "answer: no serial"},
      {"not JSON", "{not json", "not a JSON object"},
      {"the first version", R"({"v":1,"type":"start"})", "protocol version 2 only"},
      {"no version", R"({"type":"start"})", "protocol version 2 only"},
      {"a join in the first version", R"({"v":1,"type":"join","code":"HQ2345","name":"old"})", "protocol version 2 only"},
      {"a start by a guest", R"({"v":2,"type":"start"})", "only the creator starts the table"},
      {"a second seat", R"({"v":2,"type":"join","code":"HQ2345","name":"again"})", "already at a table"},
      {"too large", QString(R"({"v":2,"type":"start","x":"%1"})").arg(QString(5000, 'x')), "message too large"},
  };
  for (const auto& c : cases) {
    const qsizetype before = replies.size();
    seated->sendTextMessage(c.message);
    EXPECT_EQ(refusalFrom(before), c.reason) << c.what;
  }
  host.client.start();
  // Another seat's answer from a connection at no table.
  const auto stranger = rawClient();
  const qsizetype before = replies.size();
  stranger->sendTextMessage(R"({"v":2,"type":"answer","move":"pass","serial":1})");
  EXPECT_EQ(refusalFrom(before), "not at a table");
  // A flood is refused, then cut off; 1 MB of junk closes its connection at once.
  const auto flooder = rawClient();
  for (int i = 0; i < 10'000; ++i) flooder->sendTextMessage(R"({"v":2,"type":"start"})");
  EXPECT_TRUE(RunUntil([&] { return flooder->state() != QAbstractSocket::ConnectedState; }));
  EXPECT_TRUE(replies.join("").contains("too many messages"));
  const auto junk = rawClient();
  junk->sendTextMessage(QString(1 << 20, 'j'));
  EXPECT_TRUE(RunUntil([&] { return junk->state() != QAbstractSocket::ConnectedState; }));
  const int settled = host.settled;
  EXPECT_TRUE(RunUntil([&] { return host.settled >= settled + 2; }, 60'000)) << "the table stopped";
}

// At speed 0 the table asks as fast as its player answers, far beyond a connection's rate of
// messages: answers the table waits for are never refused for it.
TEST_F(TableServerTest, AnswersAsFastAsTheTableAsksAreAllTaken) {
  TableLimits limits;
  limits.messagesPerSecond = 5;
  openLobby(limits);
  EagerPlayer host(creating(), http->port());
  ASSERT_TRUE(RunUntil([&] { return host.joined; }));
  host.client.start();
  ASSERT_TRUE(RunUntil([&] { return host.settled >= 5; }, 60'000));
  EXPECT_EQ(host.refusals, QStringList{});
}

// A person at another seat than the creator's is asked before their own draw wins, as the
// creator is, and may play on instead.
TEST_F(TableServerTest, APlayerMayPlayOnPastTheirOwnDrawsWin) {
  EagerPlayer host(creating(), http->port());
  ASSERT_TRUE(RunUntil([&] { return host.joined; }));
  EagerPlayer guest(SeatRequest("guest", "HQ2345"), http->port(), true);
  ASSERT_TRUE(RunUntil([&] { return guest.joined; }));
  // The guest keeps the tiles a computer seat keeps: one who throws its lowest tile draws a win
  // about once in 130 hands, and the table's seed is its own.
  Pcg32Random dice(5);
  guest.first = [&](const SeatAsk& ask) {
    if (!ask.discard || ask.offer.win) return false;
    const SeatHand& hand = guest.client.table().Hand[0];
    guest.client.answer(AnswerMove::Discard, TileAt(hand, ChooseDiscard(hand, dice)));
    return true;
  };
  int guestSelfDraws = 0;
  QObject::connect(&guest.client, &TableClient::handSettled, [&] {
    const Settlement& s = guest.client.table().LastSettlement;
    if (s[0] > 0 && s[1] < 0 && s[2] < 0 && s[3] < 0) ++guestSelfDraws;
  });
  host.client.start();
  // About one hand in seventy gives such a guest a winning draw: 3,000 hands miss it less often
  // than once in 10^18 runs.
  ASSERT_TRUE(RunUntil([&] { return guest.ownWinsDeclined >= 2 || host.settled >= 3000; }, 120'000));
  EXPECT_GE(guest.ownWinsDeclined, 1);
  EXPECT_EQ(guestSelfDraws, 0);
  EXPECT_EQ(guest.refusals, QStringList{});
}

TEST_F(TableServerTest, APlayerCutOffMidHandTakesTheSeatBackAndTheHandGoesOn) {
  EagerPlayer host(creating(), http->port());
  ASSERT_TRUE(RunUntil([&] { return host.joined; }));
  auto guest = std::make_unique<EagerPlayer>(SeatRequest("guest", "HQ2345"), http->port());
  ASSERT_TRUE(RunUntil([&] { return guest->joined; }));
  const QString token = guest->client.token();
  const int seat = guest->client.ownSeat();
  EXPECT_EQ(token.size(), 32);
  host.client.start();
  ASSERT_TRUE(RunUntil([&] { return guest->client.table().DiscardCount >= 3; }));
  guest.reset();  // the socket goes without a word, as a killed program's does
  EagerPlayer back(SeatBackRequest("HQ2345", token), http->port());
  ASSERT_TRUE(RunUntil([&] { return back.joined; }));
  EXPECT_EQ(back.client.ownSeat(), seat);
  ASSERT_TRUE(RunUntil([&] { return HandInPlay(back.client.table()) || IsSettled(back.client.table()); }));
  ASSERT_TRUE(RunUntil([&] { return back.settled >= 2; }, 60'000)) << "the hand did not go on";
  EXPECT_EQ(back.client.table().Totals[0] + back.client.table().Totals[1] + back.client.table().Totals[2] +
                back.client.table().Totals[3],
            32'000);
}
}  // namespace

namespace {
// The table's clocks: a seat is held only so long for a dropped player, and a table nobody is
// connected to ends.
TEST_F(TableServerTest, AHeldSeatIsLostAfterItsHoldAndAnEmptyTableEnds) {
  TableLimits limits;
  limits.answerTime = 100ms;
  limits.seatHold = 300ms;
  limits.emptyTable = 600ms;
  openLobby(limits);
  auto host = std::make_unique<EagerPlayer>(creating(), http->port());
  ASSERT_TRUE(RunUntil([&] { return host->joined; }));
  auto guest = std::make_unique<EagerPlayer>(SeatRequest("guest", "HQ2345"), http->port());
  ASSERT_TRUE(RunUntil([&] { return guest->joined; }));
  const QString token = guest->client.token();
  host->client.start();
  ASSERT_TRUE(RunUntil([&] { return host->client.table().DiscardCount >= 2; }));
  guest.reset();
  // Long past the hold, while the table plays on with the seat answered by the rule.
  const int settled = host->settled;
  ASSERT_TRUE(RunUntil([&] { return host->settled >= settled + 1; }, 30'000));
  RunUntil([] { return false; }, 400);
  EagerPlayer late(SeatBackRequest("HQ2345", token), http->port());
  ASSERT_TRUE(RunUntil([&] { return !late.refusals.isEmpty() || late.joined; }));
  EXPECT_FALSE(late.joined);
  EXPECT_EQ(late.refusals.value(0), "no seat for this token");
  EXPECT_EQ(lobby->tables(), 1);
  host.reset();
  EXPECT_TRUE(RunUntil([&] { return lobby->tables() == 0; }, 5000)) << "a table with nobody left ends";
}
}  // namespace
