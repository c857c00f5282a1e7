/*
 * Plays the client against a server on loopback. Exchange sends raw bytes through a new socket and
 * has RunUntil turn the event loop until the reply is complete or the connection closes; StatusOf
 * and BodyOf then take the reply apart. The fixture stacks service and server on the store of
 * BackendTest, and its clock is the test's own `nowMs`.
 */
#include "loopback.h"

#include <QSqlQuery>
#include <QVariant>
#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QTcpSocket>

bool RunUntil(const std::function<bool()>& done, int timeoutMs) {
  QDeadlineTimer deadline(timeoutMs);
  // The condition is tested before the deadline, so one that already holds succeeds even with no
  // time left.
  while (!done()) {
    if (deadline.hasExpired()) return false;
    QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents, 20);
  }
  return true;
}

namespace {
// Complete when the head is in and as many body bytes as it announced.
bool ReplyComplete(const QByteArray& reply) {
  const qsizetype end = reply.indexOf("\r\n\r\n");
  if (end < 0) return false;
  const qsizetype at = reply.toLower().indexOf("content-length:");
  // Without a length in the head, the end of the head counts as the end of the reply; a match
  // beyond it is body text.
  if (at < 0 || at > end) return true;
  const qsizetype lineEnd = reply.indexOf("\r\n", at);
  // 15 is the length of "content-length:". With the blank line at 40 and 11 bytes announced, 55
  // bytes are needed.
  return reply.size() - (end + 4) >= reply.mid(at + 15, lineEnd - at - 15).trimmed().toLongLong();
}
}  // namespace

QByteArray Exchange(quint16 port, const QByteArray& request, const QHostAddress& from) {
  QTcpSocket socket;
  // Sets the address the server sees, which its per-address limits count by.
  socket.bind(from);
  socket.connectToHost(QHostAddress::LocalHost, port);
  QByteArray reply;
  bool closed = false;
  QObject::connect(&socket, &QTcpSocket::readyRead, [&] { reply += socket.readAll(); });
  QObject::connect(&socket, &QTcpSocket::disconnected, [&] { closed = true; });
  QObject::connect(&socket, &QTcpSocket::connected, [&] { socket.write(request); });
  // A timeout is not reported: the caller gets what arrived, and an empty reply has status 0.
  RunUntil([&] { return closed || ReplyComplete(reply); });
  return reply;
}

QByteArray ReportRequest(const QByteArray& body, const QByteArray& extraHeaders) {
  return "GET /majiang/ggg.asp HTTP/1.1\r\nHost: x\r\nContent-Length: " + QByteArray::number(body.size()) + "\r\n" +
         extraHeaders + "\r\n" + body;
}

int StatusOf(const QByteArray& reply) { return reply.startsWith("HTTP/1.1 ") ? reply.mid(9, 3).toInt() : 0; }

QByteArray BodyOf(const QByteArray& reply) {
  const qsizetype end = reply.indexOf("\r\n\r\n");
  return end < 0 ? QByteArray() : reply.mid(end + 4);
}

void LoopbackServerTest::SetUp() {
  BackendTest::SetUp();
  // A skip or failure in the base returns only from there, and the store may not exist.
  if (IsSkipped() || HasFatalFailure()) return;
  service = std::make_unique<Service>(*store, [this] { return nowMs; });
  server = std::make_unique<HttpServer>(
      [this](const HttpRequest& r, const Peer& p) { return service->handle(r, p); }, limits(),
      [this] { return service->settle(); });
  // Port 0 lets the system pick a free one.
  ASSERT_TRUE(server->listen(QHostAddress::LocalHost, 0)) << server->errorString().toStdString();
}

void LoopbackServerTest::TearDown() {
  // The server's callbacks use the service, and the service uses the store, so they go in this
  // order.
  server.reset();
  service.reset();
  BackendTest::TearDown();
}

QByteArray LoopbackServerTest::get(const QByteArray& target, const QByteArray& extraHeaders) {
  return Exchange(server->port(), "GET " + target + " HTTP/1.1\r\nHost: localhost\r\n" + extraHeaders + "\r\n");
}

// Ranked or not: a first report is stored though not yet ranked.
qint64 LoopbackServerTest::recordedReports() {
  QSqlQuery q = db->prepare("SELECT count(*) FROM reports");
  EXPECT_TRUE(q.exec());
  return q.next() ? q.value(0).toLongLong() : -1;
}
