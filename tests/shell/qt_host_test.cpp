#include "shell/qt_host.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <functional>

#include "game/game.h"
#include "support/scripted_random.h"

namespace {
TEST(OpenUrlTest, OpensOnlyPlainWebAddresses) {
  const std::pair<const char*, bool> cases[] = {
      {"https://majiang-table.net", true},
      {"http://gg.majiang-table.net/majiang/huiyuan.asp?zhucehao=12", true},
      {"HTTPS://Example.org/a b", false},  // strict parsing: a raw blank is not an address
      {"file:///etc/passwd", false},
      {"javascript:alert(1)", false},
      {"http://user:pw@example.org/", false},
      {"http:///nohost", false},
      {"example.org", false},
      {"; rm -rf ~", false},
      {"", false},
  };
  for (auto [url, expected] : cases) EXPECT_EQ(IsOpenableUrl(url), expected) << url;
}

// The real host's socket against a loopback server that answers every connection with one reply.
struct LoopbackReply {
  LoopbackReply() : host(data.path()), game(random, host) {
    host.attach(game, nullptr);
    QObject::connect(&server, &QTcpServer::newConnection, [this] {
      peer = server.nextPendingConnection();
      peer->write(reply);
    });
  }
  bool Serve(QByteArray bytes) {
    reply = std::move(bytes);
    if (!server.listen(QHostAddress::LocalHost)) return false;
    host.socketConnect("127.0.0.1", server.serverPort());
    return true;
  }
  // Lets socket events run until done() holds; bounded, so a broken host cannot hang the test.
  bool RunUntil(const std::function<bool()>& done) {
    const QDeadlineTimer deadline(10000);
    while (!done() && !deadline.hasExpired()) QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
    return done();
  }
  bool PeerGone() const { return peer != nullptr && peer->state() == QAbstractSocket::UnconnectedState; }
  const std::string& Ticker() const { return game.form.tickerLabel.Caption; }

  QTemporaryDir data;
  QtHost host;
  ScriptedRandom random;
  Game game;
  QTcpServer server;
  QTcpSocket* peer = nullptr;
  QByteArray reply;
};

// A reply of `size` bytes with the notice between the markers, "ggbegin" starting at `beginAt`.
QByteArray ReplyWithNotice(qsizetype beginAt, const QByteArray& notice, qsizetype size) {
  QByteArray bytes = "HTTP/1.1 200 OK\r\n\r\n";
  bytes += QByteArray(beginAt - bytes.size(), 'x') + "ggbegin" + notice + "ggend";
  return bytes + QByteArray(size - bytes.size(), 'y');
}

// The socket reads at most 4 KiB at a time; a reply whose markers straddle such a piece or lie
// further apart never reached the ticker while each piece was handed over on its own.
TEST(QtHostSocketTest, ReplyLongerThanOneReadReachesTheTicker) {
  struct Case {
    const char* what;
    qsizetype beginAt;
    QByteArray notice;
    qsizetype size;
  };
  const Case cases[] = {
      {"begin marker across the first piece's end", QtHost::kReadChunk - 3, "Hello", 4120},
      {"end marker across the first piece's end", QtHost::kReadChunk - 14, "Hello", 4107},
      {"markers more than a piece apart", 30, QByteArray(4200, 'n'), 4261},
  };
  for (const Case& c : cases) {
    LoopbackReply run;
    ASSERT_TRUE(run.Serve(ReplyWithNotice(c.beginAt, c.notice, c.size)));
    EXPECT_TRUE(run.RunUntil([&] { return run.Ticker() == c.notice.toStdString(); })) << c.what;
    EXPECT_EQ(run.host.bytesDelivered(), c.size) << c.what;
  }
}

// A server that sends far more than any reply should hold.
TEST(QtHostSocketTest, ReadsAtMostTheBoundPerConnection) {
  LoopbackReply run;
  const std::string ticker = run.Ticker();
  ASSERT_TRUE(run.Serve("ggbegin" + QByteArray(4 * QtHost::kMaxBytesPerConnection, 'x') + "ggend"));
  ASSERT_TRUE(run.RunUntil([&] { return run.PeerGone(); }));  // the rest was refused
  EXPECT_EQ(run.host.bytesDelivered(), QtHost::kMaxBytesPerConnection);
  EXPECT_EQ(run.Ticker(), ticker);  // the end marker lay past the bound
}

}  // namespace
