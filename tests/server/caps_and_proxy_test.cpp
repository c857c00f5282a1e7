// The server behind a load balancer it trusts, and the connection caps: the client is the one the
// balancer names, for the report limit and the caps alike; what a client writes itself is not
// believed; a connection over a cap is answered 503.
#include <QTcpSocket>
#include <algorithm>
#include <functional>
#include <memory>
#include <vector>

#include "loopback.h"

namespace {
// Different loopback addresses let one machine act as several peers: the sockets bind to them, and
// the server sees the bound address as the source of the connection.
const QHostAddress kProxy("127.0.0.2");
const QHostAddress kDirectClient("127.0.0.3");

// Returns a complete header line with its line end, so calls can be joined to send the header
// twice, which differs from two addresses on one line.
QByteArray ForwardedFor(const QByteArray& addresses) { return "X-Forwarded-For: " + addresses + "\r\n"; }

class CapsAndProxyTest : public LoopbackServerTest {
 protected:
  // The total is more than three times the share of one address, so either cap can be reached
  // while the other still has room.
  static constexpr int kPerAddress = 3;
  static constexpr int kTotal = 10;

  ConnectionLimits limits() const override {
    ConnectionLimits l;
    l.maxConnectionsPerAddress = kPerAddress;
    l.maxConnections = kTotal;
    return l;
  }
  void SetUp() override {
    LoopbackServerTest::SetUp();
    // A skip or fatal failure in the base SetUp only returns from that function, so it has to be
    // checked before `server` is used.
    if (IsSkipped() || HasFatalFailure()) return;
    server->trustProxy(kProxy);
  }
  // A report whose body has not all come: the connection stays open, its head read.
  void hold(const QHostAddress& from, const QByteArray& forwarding = {}) {
    auto& socket = held.emplace_back(std::make_unique<QTcpSocket>());
    socket->bind(from);
    QTcpSocket* s = socket.get();
    QObject::connect(s, &QTcpSocket::connected, [s, forwarding] {
      s->write("GET /majiang/ggg.asp HTTP/1.1\r\nContent-Length: 40\r\n" + forwarding + "\r\ndefen=");
    });
    s->connectToHost(QHostAddress::LocalHost, server->port());
    ASSERT_TRUE(RunUntil([&] { return s->state() == QAbstractSocket::ConnectedState && s->bytesToWrite() == 0; }, 5000));
    ASSERT_TRUE(RunUntil([&] { return server->openConnections() == static_cast<int>(held.size()); }, 5000));
  }
  bool allHeldStillOpen() const {
    return std::all_of(held.begin(), held.end(),
                       [](const auto& s) { return s->state() == QAbstractSocket::ConnectedState; });
  }
  // Over a connection the server closes before the next is opened.
  int healthFrom(const QHostAddress& from, const QByteArray& forwarding = {}) {
    const QByteArray request = "GET /api/health HTTP/1.1\r\nConnection: close\r\n" + forwarding + "\r\n";
    const int status = StatusOf(Exchange(server->port(), request, from));
    EXPECT_TRUE(RunUntil([&] { return server->openConnections() == static_cast<int>(held.size()); }));
    return status;
  }

  // Owns the client ends; its size is also the number of connections the server is expected to
  // have open.
  std::vector<std::unique_ptr<QTcpSocket>> held;
};

TEST_P(CapsAndProxyTest, TheReportLimitCountsTheAddressTheProxyAdded) {
  // `recorded` is how many of 25 reports must reach the store. The rows tell a shared limit from
  // separate ones only while the limit per second is below 25.
  const struct {
    const char* what;
    QHostAddress from;
    std::function<QByteArray(int)> forwarding;
    int recorded;
  } cases[] = {
      {"client's own line before the proxy's", kProxy,
       [](int i) { return ForwardedFor("10.0.0." + QByteArray::number(i)) + ForwardedFor("203.0.113.7"); },
       Service::kReportsPerAddressPerSecond},
      {"client's entry before the proxy's on one line", kProxy,
       [](int i) { return ForwardedFor("10.0.0." + QByteArray::number(i) + ", 203.0.113.7"); },
       Service::kReportsPerAddressPerSecond},
      {"a different client each time", kProxy, [](int i) { return ForwardedFor("203.0.113." + QByteArray::number(i)); },
       25},
      {"forged by a client not behind the proxy", kDirectClient,
       [](int i) { return ForwardedFor("10.0.0." + QByteArray::number(i)); }, Service::kReportsPerAddressPerSecond},
  };
  for (const auto& c : cases) {
    nowMs += 20'000;  // a new second, and each installation may report again
    const qint64 before = recordedReports();
    for (int i = 0; i < 25; ++i) {
      // Encodes the digits as well, so 12 is sent as %31%32. Each report carries a different id,
      // which leaves the address as the only thing the 25 have in common.
      const QByteArray id = QByteArray::number(i).toPercentEncoding("", "0123456789");
      const QByteArray report = ReportRequest("defen=%38&jiqima=%58" + id + "&xh=&zhucehao=", c.forwarding(i));
      // Reports over the limit are answered 200 too, so the status cannot show the limit; the
      // count of stored reports does.
      EXPECT_EQ(StatusOf(Exchange(server->port(), report, c.from)), 200) << c.what;
    }
    EXPECT_EQ(recordedReports() - before, c.recorded) << c.what;
  }
}

TEST_P(CapsAndProxyTest, ProxyConnectionsCountAgainstTheClientsTheyForward) {
  for (int i = 1; i <= 2 * kPerAddress; ++i) hold(kProxy, ForwardedFor("203.0.113." + QByteArray::number(i)));
  for (int i = 1; i < kPerAddress; ++i) hold(kProxy, ForwardedFor("203.0.113.1"));
  EXPECT_TRUE(allHeldStillOpen());
  EXPECT_EQ(healthFrom(kProxy, ForwardedFor("203.0.113.1")), 503) << "one client over its share";
  EXPECT_EQ(healthFrom(kProxy, ForwardedFor("203.0.113.99")), 200) << "another client";
  while (static_cast<int>(held.size()) < kTotal) hold(kProxy, ForwardedFor("198.51.100.1"));
  EXPECT_EQ(healthFrom(kProxy, ForwardedFor("203.0.113.99")), 503) << "over the total";
  EXPECT_TRUE(allHeldStillOpen());
}

TEST_P(CapsAndProxyTest, ConnectionsOverACapAreAnswered503) {
  for (int i = 0; i < kPerAddress; ++i) hold(kDirectClient);
  EXPECT_EQ(healthFrom(kDirectClient), 503) << "over its address's share";
  EXPECT_EQ(healthFrom(kDirectClient, ForwardedFor("203.0.113.5")), 503) << "naming another address";
  EXPECT_EQ(healthFrom(QHostAddress("127.0.0.4")), 200) << "another address";
  // Seven addresses with one connection each raise the total from 3 to 10 without any of them
  // nearing its own share, so the refusal that follows comes from the total.
  for (int i = 0; static_cast<int>(held.size()) < kTotal; ++i) hold(QHostAddress("127.0.1." + QString::number(i + 1)));
  EXPECT_EQ(healthFrom(QHostAddress("127.0.0.4")), 503) << "over the total";
  // Destroying the sockets closes them; the server notices later, hence the wait before the last
  // probe.
  held.clear();
  EXPECT_TRUE(RunUntil([&] { return server->openConnections() == 0; }));
  EXPECT_EQ(healthFrom(QHostAddress("127.0.0.4")), 200) << "once they are gone";
}

INSTANTIATE_ON_BOTH_BACKENDS(CapsAndProxyTest);
}  // namespace
