// Two real windows at one table on the server, in this process on loopback, two computer seats
// filling the rest: each player creates or joins by clicking the panel, plays the hand by clicking
// tiles and buttons when asked, and both windows show the same settlement from their own seat.
// With MAJIANG_SCREENSHOT_DIR set, both windows are pictured mid-hand and at the settlement.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QPointer>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <functional>
#include <numeric>

#include "game/game.h"
#include "game/startup.h"
#include "server/http/http_server.h"
#include "server/tables/table_lobby.h"
#include "shell/click.h"
#include "shell/form_renderer.h"
#include "shell/main_window.h"
#include "shell/qt_host.h"
#include "support/scripted_random.h"
#include "view/friends_form.h"

namespace {
using namespace std::chrono_literals;

// The open windows, drawn (and their timers set going) after each turn of the event loop, as
// the program draws its window whenever the loop would sleep.
std::vector<MainWindow*> openWindows;

bool RunUntil(const std::function<bool()>& done, int timeoutMs = 60'000) {
  const QDeadlineTimer deadline(timeoutMs);
  while (!done()) {
    if (deadline.hasExpired()) return false;
    QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents, 10);
    for (MainWindow* w : openWindows) w->syncFromForm();
  }
  return true;
}

// A stretch of network between a window and the server that the test can cut, as a dropped
// Wi-Fi cuts it: both ends see their connection end without a word.
class Relay : public QObject {
 public:
  explicit Relay(quint16 serverPort) : serverPort_(serverPort) {
    QObject::connect(&listener_, &QTcpServer::newConnection, this, &Relay::accept);
    listener_.listen(QHostAddress::LocalHost, 0);
  }
  quint16 port() const { return listener_.serverPort(); }
  void cut() {
    for (auto& [near, far] : pairs_) {
      near->abort();
      far->abort();
    }
    pairs_.clear();
  }

 private:
  void accept() {
    while (QTcpSocket* near = listener_.nextPendingConnection()) {
      auto* far = new QTcpSocket(near);
      far->connectToHost(QHostAddress::LocalHost, serverPort_);
      QObject::connect(near, &QTcpSocket::readyRead, far, [near, far] {
        if (far->state() == QAbstractSocket::ConnectedState) far->write(near->readAll());
      });
      QObject::connect(far, &QTcpSocket::connected, near, [near, far] { far->write(near->readAll()); });
      QObject::connect(far, &QTcpSocket::readyRead, near, [near, far] { near->write(far->readAll()); });
      QObject::connect(near, &QTcpSocket::disconnected, far, &QTcpSocket::disconnectFromHost);
      QObject::connect(far, &QTcpSocket::disconnected, near, &QTcpSocket::disconnectFromHost);
      pairs_.emplace_back(near, far);
    }
  }

  quint16 serverPort_;
  QTcpServer listener_;
  std::vector<std::pair<QPointer<QTcpSocket>, QPointer<QTcpSocket>>> pairs_;
};

// One player's window, started as the program starts it.
struct PlayerWindow {
  explicit PlayerWindow(quint16 port) : host(MAJIANG_DATA_DIR), game(random, host), window(game, MAJIANG_DATA_DIR) {
    host.attach(game, &window);
    game.settings.dataDir = MAJIANG_DATA_DIR;
    OnWindowLoad(game);
    game.settings.serverHost = "127.0.0.1";
    game.settings.serverPort = port;
    // No pauses: the windows keep up with the server at any pace.
    game.form.speedBar.Value = 0;
    window.syncFromForm();
    window.show();
    openWindows.push_back(&window);
  }
  ~PlayerWindow() { std::erase(openWindows, &window); }
  void click(const Control& c) {
    window.renderer().sync();
    QWidget* w = window.renderer().widgetFor(c);
    ASSERT_NE(w, nullptr) << c.name;
    Click(*w);
  }
  // What a player does when the table waits for them: the win, a pong, else the drawn side of
  // the hand, or a pass.
  void answerIfAsked() {
    const Table& t = game.table;
    if (t.Phase == HandPhase::ClaimOffer || t.Phase == HandPhase::PlayerTurn) {
      if (t.Offered.win) return click(game.form.winButton);
      if (t.Offered.pong) return click(game.form.pongButton);
      if (t.Phase == HandPhase::ClaimOffer) return click(game.form.passButton);
      const std::size_t last = std::string_view(t.Hand[0]).size() / 2 - 1;
      click(game.form.handTiles[last]);
    }
  }
  void picture(const QString& name) {
    const QString folder = qEnvironmentVariable("MAJIANG_SCREENSHOT_DIR");
    if (folder.isEmpty()) return;
    // The score board and the turn's marks catch up on their next ticks.
    RunUntil([] { return false; }, 300);
    window.grab().save(QDir(folder).filePath(name));
  }

  ScriptedRandom random;
  QtHost host;
  Game game;
  MainWindow window;
};

class FriendsTableShellTest : public ::testing::Test {
 protected:
  FriendsTableShellTest() {
    TableLimits limits;
    limits.answerTime = 20s;
    lobby = std::make_unique<TableLobby>(limits, [](const TableHandResult&) {});
    http = std::make_unique<HttpServer>([](const HttpRequest&, const Peer&) { return HttpResponse::error(404); },
                                        ConnectionLimits{});
    http->handUpgradesTo("/table", [this](QTcpSocket* socket) { lobby->takeConnection(socket); });
    EXPECT_TRUE(http->listen(QHostAddress::LocalHost, 0));
  }
  // Both players answer as they are asked until `done` holds.
  bool PlayUntil(PlayerWindow& a, PlayerWindow& b, const std::function<bool()>& done) {
    return RunUntil([&] {
      for (PlayerWindow* w : {&a, &b}) {
        const Table& t = w->game.table;
        const int tiles = TileCount(t.Hand[0]) + 3 * MeldCount(t, 0);
        if (HandInPlay(t) && tiles != 13 && tiles != 14) {
          ADD_FAILURE() << "hand " << std::string_view(t.Hand[0]) << " with " << MeldCount(t, 0) << " melds";
          return true;
        }
        w->answerIfAsked();
      }
      return done();
    });
  }

  std::unique_ptr<TableLobby> lobby;
  std::unique_ptr<HttpServer> http;
};

TEST_F(FriendsTableShellTest, TwoPlayersAndTwoComputersPlayAHandFromBothWindows) {
  PlayerWindow host(http->port());
  PlayerWindow guest(http->port());
  host.click(host.game.form.friendsButton);
  // Names of the longest a seat shows.
  host.game.form.friendsNameBox.Caption = "东方不败大侠客";
  host.game.form.friendsWaitBox.Caption = "5";
  host.click(host.game.form.friendsCreateButton);
  ASSERT_TRUE(RunUntil([&] { return host.game.friends.active; })) << host.game.form.friendsStatus.Caption;
  const std::string code = host.game.friends.code;
  EXPECT_EQ(code.size(), 6u);

  guest.click(guest.game.form.friendsButton);
  guest.game.form.friendsNameBox.Caption = "Wanderer";
  guest.game.form.friendsCodeBox.Caption = code;
  guest.click(guest.game.form.friendsJoinButton);
  ASSERT_TRUE(RunUntil([&] { return guest.game.friends.active && host.game.friends.people[1]; }));
  EXPECT_EQ(host.game.form.seatNames[1].Caption, SeatNameCaption(1, "Wanderer"));
  EXPECT_EQ(guest.game.form.seatNames[3].Caption, SeatNameCaption(3, "东方不败大侠客")) << "the host sits left of the guest";
  EXPECT_EQ(guest.game.form.seatNames[1].Caption, "电脑");
  EXPECT_FALSE(guest.game.form.friendsStartButton.Enabled) << "only the creator starts";

  host.click(host.game.form.friendsStartButton);
  ASSERT_TRUE(PlayUntil(host, guest, [&] { return host.game.table.DiscardCount >= 8; }));
  host.picture("friends-host-mid-hand.png");
  guest.picture("friends-guest-mid-hand.png");
  ASSERT_TRUE(PlayUntil(host, guest, [&] { return IsSettled(host.game.table) && IsSettled(guest.game.table); }))
      << host.game.table.DiscardCount << " discards, phase " << static_cast<int>(host.game.table.Phase) << "/"
      << static_cast<int>(guest.game.table.Phase) << "; " << host.game.form.friendsStatus.Caption << " / "
      << guest.game.form.friendsStatus.Caption;
  host.picture("friends-host-settled.png");
  guest.picture("friends-guest-settled.png");

  const Settlement& seen = host.game.table.LastSettlement;
  EXPECT_EQ(std::accumulate(seen.begin(), seen.end(), 0), 0);
  for (int seat = 0; seat < 4; ++seat) {
    // The guest's seat s is the host's seat s + 1.
    EXPECT_EQ(guest.game.table.LastSettlement[static_cast<std::size_t>(seat)], seen[static_cast<std::size_t>((seat + 1) % 4)]);
  }
  const auto& totals = host.game.table.Totals;
  EXPECT_EQ(std::accumulate(totals.begin(), totals.end(), 0LL), 32'000);

  // Both ready: the next hand is dealt to both windows.
  host.click(host.game.form.nextHandButton);
  guest.click(guest.game.form.nextHandButton);
  ASSERT_TRUE(RunUntil([&] { return HandInPlay(host.game.table) && HandInPlay(guest.game.table); }));

  // Leaving brings back the window's own table and totals.
  guest.click(guest.game.form.friendsButton);
  guest.click(guest.game.form.friendsLeaveButton);
  EXPECT_FALSE(guest.game.friends.active);
  EXPECT_EQ(guest.game.table.Totals[0], kStartingTotal);
  EXPECT_FALSE(HandInPlay(guest.game.table));
  // The host's table goes on, the guest's seat held for them and answered by the classic rule.
  const int dealt = host.game.table.DiscardCount;
  ASSERT_TRUE(PlayUntil(host, guest, [&] { return host.game.table.DiscardCount > dealt + 4 || IsSettled(host.game.table); }));
}
}  // namespace

TEST_F(FriendsTableShellTest, AWindowCutOffMidHandTakesItsSeatBackAndPlaysOn) {
  Relay relay(http->port());
  PlayerWindow host(http->port());
  PlayerWindow guest(relay.port());
  host.click(host.game.form.friendsButton);
  host.game.form.friendsWaitBox.Caption = "5";
  host.click(host.game.form.friendsCreateButton);
  ASSERT_TRUE(RunUntil([&] { return host.game.friends.active; }));
  guest.game.form.friendsCodeBox.Caption = host.game.friends.code;
  guest.click(guest.game.form.friendsJoinButton);
  ASSERT_TRUE(RunUntil([&] { return guest.game.friends.active && host.game.friends.people[1]; }));
  host.click(host.game.form.friendsStartButton);
  ASSERT_TRUE(PlayUntil(host, guest, [&] { return guest.game.table.DiscardCount >= 6; }));

  relay.cut();
  ASSERT_TRUE(RunUntil([&] { return guest.game.form.friendsStatus.Caption.find("重新入座") != std::string::npos; }, 5000));
  EXPECT_TRUE(guest.game.friends.active) << "the seat is still the guest's";
  ASSERT_TRUE(RunUntil([&] { return guest.game.form.friendsStatus.Caption == "已回到牌桌。"; }, 15'000));
  // The table as it stands: the discards so far on the felt, the hand the guest holds.
  const Table& back = guest.game.table;
  EXPECT_TRUE(HandInPlay(back) || IsSettled(back));
  if (HandInPlay(back)) {
    EXPECT_GE(back.DiscardCount, 6);
    EXPECT_TRUE(guest.game.form.discardTiles[0].Visible);
    EXPECT_EQ(TileCount(back.Hand[0]) + 3 * MeldCount(back, 0) >= 13, true);
  }
  const int discards = back.DiscardCount;
  ASSERT_TRUE(PlayUntil(host, guest, [&] { return guest.game.table.DiscardCount > discards + 4 || IsSettled(guest.game.table); }))
      << "the hand did not go on";
}
