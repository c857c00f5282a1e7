// People at the creator's table at seats 1 to 3 play by the same rules as the creator: their own
// kongs are made when they answer kong, their kongs count, a pong is added to with a tile kept
// in hand and every seat hears of it. Over random deals at speed 0, until the move came up.
#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "core/hand_ops.h"
#include "loopback_tables.h"

namespace {
constexpr int kMostHands = 600;

int KongsLaid(const Table& t, int local) {
  const SeatMelds& m = t.Melds[static_cast<std::size_t>(local)];
  int kongs = 0;
  for (int i = 0; i < std::min(m.count, 4); ++i) kongs += m.melds[static_cast<std::size_t>(i)].tiles == 4 ? 1 : 0;
  return kongs;
}

// The melds a seat's window is told of, by kind and by the server's seat.
class MeldLog final : public TableEvents {
 public:
  void melded(const Table&, int local, MeldKind kind, std::string_view tile) override {
    ++seen[{kind, local}];
    if (kind == MeldKind::AddedKong) added[local].emplace_back(tile);
  }
  int count(MeldKind kind, int serverSeat, int ownSeat) const {
    const auto found = seen.find({kind, (serverSeat - ownSeat + 4) & 3});
    return found == seen.end() ? 0 : found->second;
  }
  // Whether every tile of `tiles` was added to a pong of the server's seat.
  bool addedAll(const std::vector<std::string>& tiles, int serverSeat, int ownSeat) {
    const std::vector<std::string>& heard = added[(serverSeat - ownSeat + 4) & 3];
    return std::all_of(tiles.begin(), tiles.end(), [&](const std::string& t) { return std::find(heard.begin(), heard.end(), t) != heard.end(); });
  }
  std::map<std::pair<MeldKind, int>, int> seen;
  std::map<int, std::vector<std::string>> added;
};

class FriendsAtAnySeat : public TableServerTest {
 protected:
  // A guest at the next free seat, seated before the next one comes.
  std::unique_ptr<EagerPlayer> seatGuest(const char* name, TableEvents* seen = nullptr) {
    auto guest = std::make_unique<EagerPlayer>(SeatRequest(name, "HQ2345"), http->port(), false, seen);
    EXPECT_TRUE(RunUntil([&] { return guest->joined; }));
    return guest;
  }
};

TEST_F(FriendsAtAnySeat, AFriendAtSeatTwoWhoAnswersKongGetsTheKongMade) {
  EagerPlayer host(creating(), http->port());
  ASSERT_TRUE(RunUntil([&] { return host.joined; }));
  const auto first = seatGuest("first");
  const auto second = seatGuest("second");
  ASSERT_EQ(second->client.ownSeat(), 2);
  int asked = 0, made = 0, notMade = 0;
  std::optional<int> laidBefore;
  QObject::connect(&second->client, &TableClient::heard, [&] {
    if (laidBefore && KongsLaid(second->client.table(), 0) > *laidBefore) {
      ++made;
      laidBefore.reset();
    }
  });
  second->first = [&](const SeatAsk& ask) {
    // Asked again with the kong still not laid: the answer did nothing.
    if (std::exchange(laidBefore, std::nullopt)) ++notMade;
    // Pongs taken leave tiles kept in hand that a later turn can add to them.
    if (ask.offer.pong && !ask.discard) {
      second->client.answer(AnswerMove::Pong);
      return true;
    }
    if (!ask.discard || !ask.offer.kong) return false;
    ++asked;
    laidBefore = KongsLaid(second->client.table(), 0);
    second->client.answer(AnswerMove::Kong);
    return true;
  };
  host.client.start();
  ASSERT_TRUE(RunUntil([&] { return notMade > 0 || made >= 20 || host.settled >= kMostHands; }, 120'000));
  EXPECT_GE(asked, 1);
  EXPECT_EQ(notMade, 0) << "of " << asked << " own kongs answered";
  EXPECT_GE(made, 1);
}

// Every kong a person lays counts, the claimed (exposed) ones too, wherever the person sits.
TEST_F(FriendsAtAnySeat, AFriendsExposedKongCountsAsTheCreatorsDoes) {
  MeldLog guestSaw;
  EagerPlayer host(creating(), http->port());
  ASSERT_TRUE(RunUntil([&] { return host.joined; }));
  const auto guest = seatGuest("guest", &guestSaw);
  int uncounted = 0;
  for (EagerPlayer* person : {&host, guest.get()}) {
    person->first = [person](const SeatAsk& ask) {
      if (!ask.offer.kong) return false;
      person->client.answer(AnswerMove::Kong);
      return true;
    };
    QObject::connect(&person->client, &TableClient::heard, [person, &uncounted] {
      const Table& t = person->client.table();
      if (HandInPlay(t) && KongCount(t, 0) != KongsLaid(t, 0)) ++uncounted;
    });
  }
  host.client.start();
  ASSERT_TRUE(RunUntil([&] { return guestSaw.count(MeldKind::ExposedKong, 1, 1) >= 2 || host.settled >= kMostHands; }, 120'000));
  EXPECT_GE(guestSaw.count(MeldKind::ExposedKong, 1, 1), 1);
  EXPECT_EQ(uncounted, 0);
}

// The pong's tile that is held, not the one just drawn: the friend passes over the kong when the
// fourth tile comes, and adds it on a later turn.
std::optional<TileCode> KeptPongTile(const Table& t) {
  const SeatMelds& m = t.Melds[0];
  for (int i = 0; i < std::min(m.count, 4); ++i) {
    const Meld& meld = m.melds[static_cast<std::size_t>(i)];
    if (meld.tiles == 3 && HoldsCopies(t.Hand[0], meld.tile, 1) && t.LastDrawn != meld.tile) return meld.tile;
  }
  return std::nullopt;
}

// A discard that keeps every kong in reach: no meld's tile, none of three or four alike.
std::string_view SpareTile(const Table& t) {
  const std::string_view hand = t.Hand[0];
  for (int p = 1; p <= TileCount(hand); ++p) {
    const std::string_view tile = TileAt(hand, p);
    if (MeldOf(t, 0, tile) == 0 && !HoldsCopies(hand, tile, 3)) return tile;
  }
  return TileAt(hand, 1);
}

TEST_F(FriendsAtAnySeat, AFriendAddsAKeptTileToAnEarlierPongAndEverySeatHearsIt) {
  MeldLog hostSaw, adderSaw, watcherSaw;
  EagerPlayer host(creating(), http->port(), false, &hostSaw);
  ASSERT_TRUE(RunUntil([&] { return host.joined; }));
  const auto adder = seatGuest("adder", &adderSaw);
  const auto watcher = seatGuest("watcher", &watcherSaw);
  int added = 0;
  std::vector<std::string> keptTiles;
  adder->first = [&](const SeatAsk& ask) {
    TableClient& c = adder->client;
    if (ask.offer.pong && !ask.discard) {
      c.answer(AnswerMove::Pong);
      return true;
    }
    if (!ask.discard || !ask.offer.kong) return false;
    if (const auto kept = KeptPongTile(c.table())) {
      ++added;
      keptTiles.emplace_back(kept->view());
      c.answer(AnswerMove::Kong);
    } else {
      c.answer(AnswerMove::Discard, SpareTile(c.table()));
    }
    return true;
  };
  const auto heardBy = [&](const MeldLog& log, const EagerPlayer& p) {
    return log.count(MeldKind::AddedKong, 1, p.client.ownSeat());
  };
  host.client.start();
  ASSERT_TRUE(RunUntil([&] { return (added >= 1 && heardBy(adderSaw, *adder) >= added) || host.settled >= kMostHands; }, 120'000));
  ASSERT_GE(added, 1) << "no kept tile came up in " << host.settled << " hands";
  // One kong answered lays every kong the hand holds. The other seats are told as the adder is.
  const int laid = heardBy(adderSaw, *adder);
  ASSERT_TRUE(RunUntil([&] { return heardBy(hostSaw, host) >= laid && heardBy(watcherSaw, *watcher) >= laid; }));
  EXPECT_EQ(heardBy(hostSaw, host), laid);
  EXPECT_EQ(heardBy(watcherSaw, *watcher), laid);
  EXPECT_TRUE(adderSaw.addedAll(keptTiles, 1, adder->client.ownSeat()));
  EXPECT_TRUE(hostSaw.addedAll(keptTiles, 1, host.client.ownSeat()));
  EXPECT_TRUE(watcherSaw.addedAll(keptTiles, 1, watcher->client.ownSeat()));
}

// The own seat's discards as the server tells them, against the tile the seat meant.
class OwnDiscards final : public TableEvents {
 public:
  void discarded(const Table& t) override {
    if (t.LastDiscarder == 0 && t.LastDiscard != meant) ++wrong;
  }
  TileCode meant;
  int wrong = 0;
};

// A copy of an answer repeats the serial of the question already answered: it is refused, and
// never taken for the next question, even when it comes only once that one is asked.
TEST_F(FriendsAtAnySeat, AnAnswerSentTwiceIsRefusedTheSecondTime) {
  TableLimits limits;
  limits.messagesPerSecond = 100'000;
  openLobby(limits);
  OwnDiscards discards;
  EagerPlayer host(creating(), http->port(), false, &discards);
  ASSERT_TRUE(RunUntil([&] { return host.joined; }));
  struct Sent {
    std::uint32_t serial;
    AnswerMove move;
    std::string tile;
  };
  std::optional<Sent> last;
  int copies = 0, winsAnswered = 0, winsTaken = 0;
  host.first = [&](const SeatAsk& ask) {
    TableClient& c = host.client;
    if (last) {
      c.answerTo(last->serial, last->move, last->tile);
      ++copies;
    }
    // The last tile, so that a copy of the previous discard would show as another tile.
    const std::string_view hand = c.table().Hand[0];
    last = Sent{ask.serial, ask.offer.win ? AnswerMove::Win : ask.discard ? AnswerMove::Discard : AnswerMove::Pass,
                ask.discard ? std::string(TileAt(hand, TileCount(hand))) : std::string()};
    if (last->move == AnswerMove::Win) ++winsAnswered;
    discards.meant = TileCode(last->tile);
    c.answerTo(last->serial, last->move, last->tile);
    return true;
  };
  QObject::connect(&host.client, &TableClient::handSettled, [&] {
    if (host.client.table().LastSettlement[0] > 0) ++winsTaken;
  });
  host.client.start();
  ASSERT_TRUE(RunUntil([&] { return host.settled >= 60; }, 60'000));
  EXPECT_TRUE(RunUntil([&] { return host.refusals.size() >= copies; }));
  EXPECT_EQ(host.refusals.size(), copies);
  for (const QString& reason : host.refusals) {
    EXPECT_TRUE(reason == "answer to another question" || reason == "the table does not wait for this seat")
        << reason.toStdString();
  }
  EXPECT_EQ(discards.wrong, 0);
  EXPECT_EQ(winsTaken, winsAnswered);
}

// Past either bound a new table is refused with the reason; a table that ends makes room again.
TEST_F(TableServerTest, TablesPastTheBoundsAreRefused) {
  const struct {
    int perAddress, inAll;
    const char* reason;
  } cases[] = {
      {2, 10, "too many tables from this address"},
      {10, 2, "too many tables on this server"},
  };
  for (const auto& c : cases) {
    TableLimits limits;
    limits.tablesPerAddress = c.perAddress;
    limits.mostTables = c.inAll;
    limits.emptyTable = 10ms;
    openLobby(limits);
    TableRequest anyCode = creating();
    anyCode.code.clear();
    auto first = std::make_unique<EagerPlayer>(anyCode, http->port());
    EagerPlayer second(anyCode, http->port());
    ASSERT_TRUE(RunUntil([&] { return first->joined && second.joined; }));
    EagerPlayer third(anyCode, http->port());
    ASSERT_TRUE(RunUntil([&] { return !third.refusals.isEmpty() || third.joined; }));
    EXPECT_FALSE(third.joined);
    EXPECT_EQ(third.refusals.value(0), c.reason);
    first.reset();
    ASSERT_TRUE(RunUntil([&] { return lobby->tables() == 1; }));
    EagerPlayer fourth(anyCode, http->port());
    EXPECT_TRUE(RunUntil([&] { return fourth.joined; })) << c.reason;
  }
}
}  // namespace
