// The table connections the server holds are bounded: a WebSocket counts toward the connection
// caps as long as it is open, one that takes no seat is closed after a while, and a client that
// reads nothing is dropped once its unsent output passes the bound while the table plays on.
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <QTcpSocket>
#include <vector>

#include "loopback_tables.h"

namespace {
const QHostAddress kLoopback(QHostAddress::LocalHost);

// The status of a request from `from` over a connection of its own; 0 when none came.
int StatusFrom(quint16 port, const QHostAddress& from, const QByteArray& extraHeaders = {}) {
  QTcpSocket socket;
  socket.bind(from);
  QByteArray reply;
  bool closed = false;
  QObject::connect(&socket, &QTcpSocket::connected, [&] {
    // Each extra header must bring its own line end, since the last "\r\n" here is the blank line
    // that closes the request.
    socket.write("GET /api/health HTTP/1.1\r\nConnection: close\r\n" + extraHeaders + "\r\n");
  });
  QObject::connect(&socket, &QTcpSocket::readyRead, [&] { reply += socket.readAll(); });
  QObject::connect(&socket, &QTcpSocket::disconnected, [&] { closed = true; });
  socket.connectToHost(kLoopback, port);
  // The end of the headers is enough, as only the status is wanted; a close ends the wait too, so
  // a refused connection does not hold the test up.
  RunUntil([&] { return closed || reply.contains("\r\n\r\n"); });
  // "HTTP/1.1 " is nine characters long, so in "HTTP/1.1 503 ..." the three from index 9 give 503.
  return reply.startsWith("HTTP/1.1 ") ? reply.mid(9, 3).toInt() : 0;
}

// A WebSocket client on a plain socket, so that nothing reads for it once it stops.
class SilentClient {
 public:
  explicit SilentClient(quint16 port) : fd_(::socket(AF_INET, SOCK_STREAM, 0)) {
    // A small receive buffer lets the kernel take in little on this side once reading stops, so
    // the server's output backs up sooner. It is set before the connect, when the window is
    // negotiated.
    const int small = 4096;
    setsockopt(fd_, SOL_SOCKET, SO_RCVBUF, &small, sizeof small);
    sockaddr_in to{};
    to.sin_family = AF_INET;
    to.sin_port = htons(port);
    to.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    EXPECT_EQ(::connect(fd_, reinterpret_cast<const sockaddr*>(&to), sizeof to), 0);
    write("GET /table HTTP/1.1\r\nHost: x\r\nUpgrade: websocket\r\nConnection: Upgrade\r\n"
          "Sec-WebSocket-Key: dGhlIHNhbXBsZSBub25jZQ==\r\nSec-WebSocket-Version: 13\r\n\r\n");
  }
  ~SilentClient() { ::close(fd_); }

  // A text frame, masked as a client's must be.
  void sendText(const QByteArray& text) {
    // 0x81 marks a final frame holding text.
    QByteArray frame("\x81", 1);
    // The high bit says a mask follows and the low seven bits hold the length, which works up to
    // 125, as 126 and 127 announce a longer length field. The 51-byte join below gives 0x80 | 51 =
    // 0xB3.
    frame += static_cast<char>(0x80 | text.size());  // short messages only
    const QByteArray mask("\x12\x34\x56\x78", 4);
    frame += mask;
    for (qsizetype i = 0; i < text.size(); ++i) frame += static_cast<char>(text[i] ^ mask[i % 4]);
    write(frame);
  }
  // What has come so far; once the test stops asking, nothing is read.
  const QByteArray& heard() {
    char buffer[4096];
    // MSG_DONTWAIT makes recv return -1 when nothing is waiting and 0 after a close; either ends
    // the loop. Bytes are added to those of earlier calls, so callers search the whole stream,
    // handshake included.
    for (ssize_t n; (n = ::recv(fd_, buffer, sizeof buffer, MSG_DONTWAIT)) > 0;) heard_.append(buffer, n);
    return heard_;
  }
  bool reset() const {
    // No events are asked for because poll reports POLLERR and POLLHUP regardless. This notices
    // the drop without reading, which would make room for the server to send more.
    pollfd p{fd_, 0, 0};
    return ::poll(&p, 1, 0) == 1 && (p.revents & (POLLERR | POLLHUP)) != 0;
  }

 private:
  void write(const QByteArray& bytes) { EXPECT_EQ(::send(fd_, bytes.data(), bytes.size(), 0), bytes.size()); }

  int fd_;
  QByteArray heard_;
};

class ConnectionsAtTheTableTest : public TableServerTest {
 protected:
  void serveWith(const ConnectionLimits& connections, const QHostAddress& proxy = {}) {
    // Plain requests get 404, so in these tests a 404 means the connection was let in and a 503
    // that a cap refused it.
    http = std::make_unique<HttpServer>([](const HttpRequest&, const Peer&) { return HttpResponse::error(404); },
                                        connections);
    if (!proxy.isNull()) http->trustProxy(proxy);
    http->handUpgradesTo("/table", [this](QTcpSocket* socket) { lobby->takeConnection(socket); });
    ASSERT_TRUE(http->listen(QHostAddress::LocalHost, 0));
  }
  // Returns before the handshake is done, so callers must wait for the connected state.
  std::unique_ptr<QWebSocket> openSocket(const QByteArray& extraHeader = {}) {
    auto socket = std::make_unique<QWebSocket>();
    QNetworkRequest request(QUrl(QString("ws://127.0.0.1:%1/table").arg(http->port())));
    if (!extraHeader.isEmpty()) request.setRawHeader("X-Forwarded-For", extraHeader);
    socket->open(request);
    return socket;
  }
};

TEST_F(ConnectionsAtTheTableTest, AConnectionThatJoinsNoTableIsClosedWithAReason) {
  TableLimits limits;
  limits.unseated = 200ms;
  openLobby(limits);
  EagerPlayer host(creating(), http->port());
  ASSERT_TRUE(RunUntil([&] { return host.joined; }));
  bool hostClosed = false;
  QObject::connect(&host.client, &TableClient::closed, [&] { hostClosed = true; });
  const auto idle = rawClient();
  ASSERT_TRUE(RunUntil([&] { return idle->state() == QAbstractSocket::UnconnectedState; }));
  EXPECT_EQ(idle->closeReason(), "no table joined in time");
  EXPECT_FALSE(hostClosed) << "a seated connection, open for longer, stays";
}

// While the WebSockets are open, the next connection over the cap is answered 503.
TEST_F(ConnectionsAtTheTableTest, WebSocketsCountTowardTheConnectionCaps) {
  TableLimits tables;
  // An hour, so that no socket is closed for lack of a seat while it is being counted.
  tables.unseated = 3600s;
  openLobby(tables);
  const struct {
    const char* what;
    int perAddress;
    int total;
    QHostAddress proxy;
    QByteArray forwardedFor;
    QHostAddress otherFrom;
    QByteArray otherForwarding;
  } cases[] = {
      {"one address's share", 256, 4096, {}, {}, QHostAddress("127.0.0.5"), {}},
      {"the total", 256, 6, {}, {}, {}, {}},
      {"a forwarded client's share", 3, 4096, kLoopback, "203.0.113.7", kLoopback, "X-Forwarded-For: 203.0.113.8\r\n"},
  };
  for (const auto& c : cases) {
    ConnectionLimits limits;
    limits.maxConnectionsPerAddress = c.perAddress;
    limits.maxConnections = c.total;
    serveWith(limits, c.proxy);
    const QByteArray forwarding = c.forwardedFor.isEmpty() ? QByteArray() : "X-Forwarded-For: " + c.forwardedFor + "\r\n";
    std::vector<std::unique_ptr<QWebSocket>> sockets;
    while (static_cast<int>(sockets.size()) < std::min(c.perAddress, c.total)) sockets.push_back(openSocket(c.forwardedFor));
    ASSERT_TRUE(RunUntil([&] {
      return std::all_of(sockets.begin(), sockets.end(),
                         [](const auto& s) { return s->state() == QAbstractSocket::ConnectedState; });
    })) << c.what;
    EXPECT_EQ(StatusFrom(http->port(), kLoopback, forwarding), 503) << c.what;
    // The total cap refuses everyone alike, so that case names no other client.
    if (!c.otherFrom.isNull()) {
      EXPECT_EQ(StatusFrom(http->port(), c.otherFrom, c.otherForwarding), 404) << c.what << ": another client";
    }
    sockets.pop_back();
    // The server learns of the close only through its event loop; a probe sent sooner could still
    // meet the full cap.
    ASSERT_TRUE(RunUntil([&] { return http->upgradedConnections() == static_cast<int>(sockets.size()); })) << c.what;
    EXPECT_EQ(StatusFrom(http->port(), kLoopback, forwarding), 404) << c.what << ": once one has closed";
  }
}

TEST_F(ConnectionsAtTheTableTest, AClientThatReadsNothingIsDroppedAndTheTablePlaysOn) {
  TableLimits limits;
  // The silent seat never answers, so a short answer time keeps hands, and the messages about
  // them, coming quickly.
  limits.answerTime = 1ms;
  // The hold outlasts the test, so the seat is still a person's after the connection is dropped.
  limits.seatHold = 3600s;
  limits.sendQueueBytes = 64 * 1024;
  openLobby(limits);
  EagerPlayer host(creating(), http->port());
  ASSERT_TRUE(RunUntil([&] { return host.joined; }));
  SilentClient silent(http->port());
  ASSERT_TRUE(RunUntil([&] { return silent.heard().startsWith("HTTP/1.1 101"); }));
  silent.sendText(R"({"v":2,"type":"join","code":"HQ2345","name":"mute"})");
  // This is the last read from the silent client; from here its unread input piles up.
  ASSERT_TRUE(RunUntil([&] { return silent.heard().contains("\"joined\""); }));
  host.client.start();
  ASSERT_TRUE(RunUntil([&] { return silent.reset(); }, 120'000)) << "the server kept sending to it";
  const int settled = host.settled;
  // The first settlement after the drop may belong to a hand already under way; the second shows
  // that a whole further hand was played.
  ASSERT_TRUE(RunUntil([&] { return host.settled >= settled + 2; }, 60'000)) << "the table stopped";
  EXPECT_TRUE(host.client.people()[1]) << "the silent player's seat is held for them";
}
}  // namespace
