#include "shell/qt_host.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>

#include "core/game.h"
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

// A server that sends far more than any reply should hold.
TEST(QtHostSocketTest, ReadsAtMostTheBoundPerConnection) {
  QTemporaryDir data;
  QtHost host(data.path());
  ScriptedRandom random;
  Game game(random, host);
  host.attach(game, nullptr);

  QTcpServer server;
  ASSERT_TRUE(server.listen(QHostAddress::LocalHost));
  QTcpSocket* peer = nullptr;
  QObject::connect(&server, &QTcpServer::newConnection, [&] {
    peer = server.nextPendingConnection();
    peer->write(QByteArray(4 * QtHost::kMaxBytesPerConnection, 'x'));
  });
  host.socketConnect("127.0.0.1", server.serverPort());

  const QDeadlineTimer deadline(10000);
  while (!deadline.hasExpired() &&
         !(peer != nullptr && peer->state() == QAbstractSocket::UnconnectedState)) {
    QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
  }
  EXPECT_EQ(host.bytesDelivered(), QtHost::kMaxBytesPerConnection);
  ASSERT_NE(peer, nullptr);
  EXPECT_EQ(peer->state(), QAbstractSocket::UnconnectedState);  // the rest was refused
}

}  // namespace
