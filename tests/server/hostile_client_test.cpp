// Clients that break the rules, on real loopback sockets: each is answered or cut off, nothing it
// sent is recorded, and the server goes on serving.
#include <QTcpSocket>
#include <memory>
#include <vector>

#include "loopback.h"

namespace {
using namespace std::chrono_literals;

// The scores and a member's page.
const char* const kPages[] = {"/", "/majiang/huiyuan.asp?zhucehao=&jiqima=%41&yonghuming%20=&defen=%38"};

// Tightens the limits so that deadlines and the connection share are reached within a short test.
class HostileClientTest : public LoopbackServerTest {
 protected:
  // Called by the base SetUp when it builds the server, so the values hold from the first
  // connection on.
  ConnectionLimits limits() const override {
    ConnectionLimits l;
    l.requestDeadline = 300ms;
    l.idleDeadline = 2s;
    // The flood test counts on this number for both of its bounds.
    l.maxConnectionsPerAddress = 100;
    return l;
  }
  // Asked from an address of its own, as another player would.
  void expectStillServing() {
    // A separate address keeps the check clear of whatever share or rate the misbehaving client
    // has used up.
    const QHostAddress other("127.0.0.9");
    EXPECT_EQ(BodyOf(Exchange(server->port(), "GET /api/health HTTP/1.1\r\n\r\n", other)), R"({"ok":true})");
    // Records a report, identifier "OK", so a test that expects none recorded must count before it
    // calls this.
    EXPECT_EQ(StatusOf(Exchange(server->port(), ReportRequest("defen=%38&jiqima=%4F%4B&xh=&zhucehao="), other)), 200);
  }
};

TEST_P(HostileClientTest, MalformedRequestsAreRefusedAndNothingIsRecorded) {
  // The length is passed because the leading NUL would otherwise end the string at once.
  const QByteArray binary("\x00\xff\x13\x37GET\r\n\x01\x02\r\n\r\n", 14);
  // The opening of a TLS handshake, sent to the plain port; no line end comes for a long time.
  const QByteArray tlsHello("\x16\x03\x01\x02\x00\x01\x00\x01\xfc\x03\x03", 11);
  // The first rows break HTTP itself; most rows built with ReportRequest are sound HTTP with bad
  // form data. Several isolate one rule: 100 headers of 6 bytes make only 600 bytes, so their
  // number is what is refused, and the overlong body is only announced, so the head alone must
  // bring the 413. The total %31%65%39 reads "1e9", which a floating-point parser would take. The
  // unfinished lines must get their 400 without a line end, not the 408 of a request that ran out
  // of time.
  const struct {
    const char* what;
    QByteArray request;
    int status;
  } cases[] = {
      {"target too long", "GET /" + QByteArray(5000, 'a') + " HTTP/1.1\r\n\r\n", 400},
      {"head too long", "GET / HTTP/1.1\r\nX: " + QByteArray(9000, 'a') + "\r\n\r\n", 431},
      {"too many headers", "GET / HTTP/1.1\r\n" + QByteArray("A: b\r\n").repeated(100) + "\r\n", 431},
      {"body too long", "GET /majiang/ggg.asp HTTP/1.1\r\nContent-Length: 100000\r\n\r\n", 413},
      {"binary", binary, 400},
      {"TLS opening", tlsHello, 400},
      {"control byte in the method, line unfinished", "GE\x01T / HTTP/1.1", 400},
      {"not HTTP", "HELLO\r\n\r\n", 400},
      {"raw bytes in the target", "GET /\xd6\xd0 HTTP/1.1\r\n\r\n", 400},
      {"chunked", "GET /majiang/ggg.asp HTTP/1.1\r\nTransfer-Encoding: chunked\r\n\r\n0\r\n\r\n", 400},
      {"two lengths", "GET /majiang/ggg.asp HTTP/1.1\r\nContent-Length: 1\r\nContent-Length: 2\r\n\r\nab", 400},
      {"length not a number", "GET /majiang/ggg.asp HTTP/1.1\r\nContent-Length: -1\r\n\r\n", 400},
      {"unescaped GBK", ReportRequest("defen=%38&jiqima=\xd6\xd0&xh=&zhucehao="), 400},
      {"unescaped space", ReportRequest("defen=%38&jiqima=a b&xh=&zhucehao="), 400},
      {"bad escape", ReportRequest("defen=%3&jiqima=%4G&xh=&zhucehao="), 400},
      {"not GBK", ReportRequest("defen=%38&jiqima=%FF%FF&xh=&zhucehao="), 400},
      {"NUL in a value", ReportRequest("defen=%38&jiqima=%41%00&xh=&zhucehao="), 400},
      {"no identifier", ReportRequest("defen=%38&xh=&zhucehao="), 400},
      {"total not a number", ReportRequest("defen=%31%65%39&jiqima=%41&xh=&zhucehao="), 400},
      {"total too large", ReportRequest("defen=%39%39%39%39%39%39%39%39%39%39%39&jiqima=%41&xh=&zhucehao="), 400},
      {"identifier too long", ReportRequest("defen=%38&jiqima=" + QByteArray("%41").repeated(65) + "&xh=&zhucehao="), 400},
      {"name too long", ReportRequest("defen=%38&jiqima=%41&xh=" + QByteArray("%41").repeated(65) + "&zhucehao="), 400},
      {"report by DELETE", "DELETE /majiang/ggg.asp HTTP/1.1\r\nContent-Length: 0\r\n\r\n", 405},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(StatusOf(Exchange(server->port(), c.request)), c.status) << c.what;
  }
  // Counted before expectStillServing, which records a report of its own.
  EXPECT_EQ(recordedReports(), 0);
  expectStillServing();
}

// Every page forbids being drawn inside another site's page, where a click could be stolen.
TEST_P(HostileClientTest, PagesAreNeverFramed) {
  for (const char* target : kPages) {
    const QByteArray reply = get(target);
    // Only the head is searched, so the same words in the page's body could not satisfy the
    // checks.
    const QByteArray head = reply.left(reply.indexOf("\r\n\r\n"));
    EXPECT_TRUE(head.contains("Content-Security-Policy: ")) << target;
    EXPECT_TRUE(head.contains("frame-ancestors 'none'")) << target;
  }
}

// A request sent a few bytes at a time and never finished is answered 408 and closed.
TEST_P(HostileClientTest, SlowDripIsCutOff) {
  // A socket of its own instead of Exchange, which returns once the reply is complete and would
  // not show that the server also closes the connection.
  QTcpSocket socket;
  socket.connectToHost(QHostAddress::LocalHost, server->port());
  ASSERT_TRUE(RunUntil([&] { return socket.state() == QAbstractSocket::ConnectedState; }));
  // Sends 6 of the 40 announced body bytes and then nothing more.
  socket.write("GET /majiang/ggg.asp HTTP/1.1\r\nContent-Length: 40\r\n\r\ndefen=");
  QByteArray reply;
  QObject::connect(&socket, &QTcpSocket::readyRead, [&] { reply += socket.readAll(); });
  EXPECT_TRUE(RunUntil([&] { return socket.state() == QAbstractSocket::UnconnectedState; }));
  EXPECT_EQ(StatusOf(reply), 408);
  EXPECT_EQ(recordedReports(), 0);
  expectStillServing();
}

// Thousands of connections from one address fill its share, not the server.
TEST_P(HostileClientTest, ThousandsOfConnectionsDoNotShutOthersOut) {
  // Holds every socket open until the clear below; otherwise the connections would end by
  // themselves and never fill the share.
  std::vector<std::unique_ptr<QTcpSocket>> flood;
  int closedByServer = 0;
  for (int i = 0; i < 2000; ++i) {
    auto& socket = flood.emplace_back(std::make_unique<QTcpSocket>());
    QObject::connect(socket.get(), &QTcpSocket::disconnected, [&] { ++closedByServer; });
    socket->connectToHost(QHostAddress::LocalHost, server->port());
  }
  // With a share of 100, at least 1900 of the 2000 must be closed by the server.
  EXPECT_TRUE(RunUntil([&] { return closedByServer >= 2000 - 100; }));
  EXPECT_LE(server->openConnections(), 100);
  // Asked while the flood still holds its places, which is the point of the test.
  expectStillServing();
  // Closes the client ends; the count must then return to zero, or places would stay taken by
  // connections that are gone.
  flood.clear();
  EXPECT_TRUE(RunUntil([&] { return server->openConnections() == 0; }));
}

TEST_P(HostileClientTest, AnAddressIsRecordedAtMostTwentyTimesASecond) {
  // The test's clock stands still during the loop, so all 25 fall into the same second however
  // slow the machine is. Those over the limit are answered 200 as well; only the count shows that
  // they were dropped.
  for (int i = 0; i < 25; ++i) {
    // Digits are normally left bare, so they are listed to be escaped too: 12 becomes %31%32 and
    // the identifier reads "X12". Each report has a different one, leaving the address as what
    // they share.
    const QByteArray id = QByteArray::number(i).toPercentEncoding("", "0123456789");
    EXPECT_EQ(StatusOf(Exchange(server->port(), ReportRequest("defen=%38&jiqima=%58" + id + "&xh=&zhucehao="))), 200);
  }
  EXPECT_EQ(recordedReports(), Service::kReportsPerAddressPerSecond);
  nowMs += 1000;
  EXPECT_EQ(StatusOf(Exchange(server->port(), ReportRequest("defen=%38&jiqima=%59&xh=&zhucehao="))), 200);
  EXPECT_EQ(recordedReports(), Service::kReportsPerAddressPerSecond + 1);
}

// Names are shown as text on every page: markup in them never becomes markup.
TEST_P(HostileClientTest, MarkupInANameIsShownAsText) {
  const QByteArray name = QByteArray("<script>alert(1)</script>").toPercentEncoding("", "", '%');
  // Two reports one interval apart, because a first report is stored but not yet ranked and its
  // name would be missing from the scores.
  for (int report = 0; report < 2; ++report, nowMs += kReportIntervalMs) {
    Exchange(server->port(), ReportRequest("defen=%38&jiqima=%41&xh=" + name + "&zhucehao="));
  }
  for (const char* target : kPages) {
    const QByteArray page = BodyOf(get(target));
    EXPECT_TRUE(page.contains("&lt;script&gt;alert(1)&lt;/script&gt;")) << target;
    EXPECT_FALSE(page.contains("<script>")) << target;
  }
  // JSON gives angle brackets no meaning, so the name is expected there as it was sent, without
  // HTML escapes.
  EXPECT_TRUE(BodyOf(get("/api/scores?limit=5")).contains(R"("name":"<script>alert(1)</script>")"));
}

TEST_P(HostileClientTest, PipelinedRequestsSplitAnywhereAreAllAnswered) {
  // The second request asks for the close, which ends the wait below; the first must leave the
  // connection open.
  const QByteArray two = "GET /api/health HTTP/1.1\r\n\r\nGET /api/health HTTP/1.1\r\nConnection: close\r\n\r\n";
  // The cut moves through both requests. The first is 28 bytes long, so a split of 22 falls inside
  // its version and 29 delivers it whole with the first letter of the next.
  for (qsizetype split = 1; split < two.size(); split += 7) {
    QTcpSocket socket;
    socket.connectToHost(QHostAddress::LocalHost, server->port());
    ASSERT_TRUE(RunUntil([&] { return socket.state() == QAbstractSocket::ConnectedState; }));
    socket.write(two.left(split));
    // Hands the first part to the system now; without it the socket would buffer both parts and
    // could send them as one.
    socket.flush();
    socket.write(two.mid(split));
    QByteArray reply;
    QObject::connect(&socket, &QTcpSocket::readyRead, [&] { reply += socket.readAll(); });
    EXPECT_TRUE(RunUntil([&] { return socket.state() == QAbstractSocket::UnconnectedState; }));
    EXPECT_EQ(reply.count(R"({"ok":true})"), 2) << split;
  }
}

INSTANTIATE_ON_BOTH_BACKENDS(HostileClientTest);
}  // namespace
