#include "server/http/http_server.h"

#include <sys/resource.h>
#include <sys/socket.h>
#include <unistd.h>

#include <QDateTime>
#include <QSocketNotifier>
#include <QTcpSocket>
#include <algorithm>
#include <cstdio>
#include <exception>

#include "server/http/upgrade_request.h"

namespace {
using Clock = std::chrono::steady_clock;
// Answers a client has not read yet; a client that sends and never reads is cut off beyond it.
constexpr qint64 kMaxUnsentBytes = 1 << 20;
// Connections turned away with a 503 that wait for their client to close; beyond them, a
// connection over the caps is reset without a word.
constexpr int kMaxTurnedAway = 64;
constexpr std::chrono::milliseconds kTurnedAwayLinger{1000};
// Out of file descriptors, accepting waits this long unless a connection closes sooner.
constexpr std::chrono::milliseconds kAcceptRetry{1000};

int ConnectionsTheSystemAllows(int wanted) {
  rlimit files{};
  if (getrlimit(RLIMIT_NOFILE, &files) != 0 || files.rlim_cur == RLIM_INFINITY) return wanted;
  // Room for the database, the log, the listening socket and the connections being turned away.
  return std::clamp(static_cast<int>(files.rlim_cur) - 64 - kMaxTurnedAway, 1, wanted);
}

// The proxy appends the address it saw to what the client wrote, on the last line when the
// client sent several: only the last entry is the proxy's word. Null when it names none.
QHostAddress ForwardedClient(const HttpRequest& request) {
  QByteArray forwarded;
  for (const auto& [name, value] : request.headers) {
    if (name == "x-forwarded-for") forwarded = value;
  }
  return QHostAddress(QString::fromLatin1(forwarded.split(',').last().trimmed()));
}

// The head of an upgrade request still in the socket, read by a parser of its own.
HttpRequest UpgradeRequestHead(QByteArray bytes, const RequestLimits& limits) {
  RequestParser parser(limits);
  parser.parse(bytes);
  return parser.head();
}

// Never more than a few lines a second: a flood of bad requests must not fill the disk.
void LogRateLimited(const QByteArray& line) {
  static qint64 second = 0;
  static int linesThisSecond = 0;
  static int suppressed = 0;
  constexpr int kLinesPerSecond = 10;
  const qint64 now = QDateTime::currentSecsSinceEpoch();
  if (now != second) {
    if (suppressed > 0) std::fprintf(stderr, "majiang-server: %d more refused requests not logged\n", suppressed);
    second = now;
    linesThisSecond = 0;
    suppressed = 0;
  }
  if (++linesThisSecond > kLinesPerSecond) {
    ++suppressed;
    return;
  }
  std::fprintf(stderr, "majiang-server: %s\n", line.constData());
}
}  // namespace

struct HttpServer::Connection {
  QTcpSocket* socket;
  QHostAddress address;
  RequestParser parser;
  QByteArray buffer;
  Clock::time_point deadline;
  // Whom the connection serves and counts against: its peer, or for a trusted proxy's connection
  // the client its latest request head names (null until one is read).
  QHostAddress client;
  bool fromProxy = false;
  bool headCounted = false;
  bool requestUnderway = false;
  bool closing = false;
};

void LogRefusal(const QHostAddress& from, int status, const char* reason) {
  LogRateLimited(QByteArray::number(status) + " to " + from.toString().toLatin1() + ": " + reason);
}

HttpServer::HttpServer(RequestHandler handler, ConnectionLimits limits, SettleHandler settle, QObject* parent)
    : QObject(parent), handler_(std::move(handler)), settle_(std::move(settle)), limits_(limits) {
  // Fires once the event loop has handled what arrived in this turn.
  turnEnd_.setSingleShot(true);
  turnEnd_.setInterval(0);
  connect(&turnEnd_, &QTimer::timeout, this, &HttpServer::sendHeldReplies);
  limits_.maxConnections = ConnectionsTheSystemAllows(limits_.maxConnections);
  const auto shortest = std::min(limits_.requestDeadline, limits_.idleDeadline);
  sweeper_.setInterval(std::max(shortest / 4, std::chrono::milliseconds(10)));
  connect(&sweeper_, &QTimer::timeout, this, &HttpServer::sweep);
  acceptRetry_.setSingleShot(true);
  acceptRetry_.setInterval(kAcceptRetry);
  connect(&acceptRetry_, &QTimer::timeout, this, &HttpServer::resumeAccepting);
}

HttpServer::~HttpServer() {
  // Deleting a socket deletes its connection's state too.
  const QList<QTcpSocket*> sockets = connections_.keys() + turnedAway_.values();
  connections_.clear();
  turnedAway_.clear();
  // The WebSockets belong to their new owner.
  for (QTcpSocket* socket : upgraded_.keys()) QObject::disconnect(socket, nullptr, this, nullptr);
  upgraded_.clear();
  for (QTcpSocket* socket : sockets) {
    socket->disconnect(this);
    delete socket;
  }
}

bool HttpServer::listen(const QHostAddress& address, quint16 port) {
  // A burst of connections waits in the kernel instead of being dropped and retried seconds later.
  server_.setListenBacklogSize(1024);
  if (!server_.listen(address, port)) return false;
  // Accepted here rather than by Qt's server, which on running out of file descriptors takes the
  // failure for a passing one and is woken again at once, without end.
  server_.pauseAccepting();
  listening_ = std::make_unique<QSocketNotifier>(server_.socketDescriptor(), QSocketNotifier::Read);
  connect(listening_.get(), &QSocketNotifier::activated, this, &HttpServer::accept);
  sweeper_.start();
  return true;
}

void HttpServer::accept() {
  for (;;) {
    const int fd = accept4(static_cast<int>(server_.socketDescriptor()), nullptr, nullptr, SOCK_NONBLOCK | SOCK_CLOEXEC);
    if (fd < 0 && (errno == EINTR || errno == ECONNABORTED)) continue;
    if (fd < 0 && (errno == EMFILE || errno == ENFILE || errno == ENOBUFS || errno == ENOMEM)) pauseAccepting();
    if (fd < 0) return;
    auto* socket = new QTcpSocket(&server_);
    if (socket->setSocketDescriptor(fd)) {
      admit(socket);
    } else {
      ::close(fd);
      delete socket;
    }
  }
}

void HttpServer::admit(QTcpSocket* socket) {
  const QHostAddress address = socket->peerAddress();
  const bool fromProxy = trusts(address);
  // A trusted proxy's connection counts against the client it forwards, once a head names it.
  if (connections_.size() + upgraded_.size() >= limits_.maxConnections || (!fromProxy && !takeShare(address))) {
    turnAway(socket, address);
    return;
  }
  auto* c = new Connection{
      socket, address, RequestParser(limits_.request), {}, {}, fromProxy ? QHostAddress() : address, fromProxy};
  c->deadline = Clock::now() + limits_.idleDeadline;
  connections_.insert(socket, c);
  socket->setReadBufferSize(static_cast<qint64>(limits_.request.maxHeadBytes + limits_.request.maxBodyBytes));
  connect(socket, &QObject::destroyed, socket, [c] { delete c; });
  connect(socket, &QTcpSocket::readyRead, this, [this, socket] { read(socket); });
  connect(socket, &QTcpSocket::disconnected, this, [this, socket] { drop(socket); });
  connect(socket, &QTcpSocket::errorOccurred, this, [this, socket] { drop(socket); });
}

bool HttpServer::trusts(const QHostAddress& peer) const {
  return std::any_of(trustedProxies_.begin(), trustedProxies_.end(),
                     [&](const QHostAddress& proxy) { return proxy.isEqual(peer); });
}

bool HttpServer::takeShare(const QHostAddress& client) {
  const auto it = perAddress_.constFind(client);
  if (it != perAddress_.constEnd() && *it >= limits_.maxConnectionsPerAddress) return false;
  ++perAddress_[client];
  return true;
}

void HttpServer::releaseShare(Connection& c) {
  if (!c.client.isNull() && --perAddress_[c.client] <= 0) perAddress_.remove(c.client);
  c.client.clear();
}

// Out of file descriptors the kernel keeps the connections waiting, and the listening socket
// is left alone until one frees: watched meanwhile, it would wake the loop without end.
void HttpServer::pauseAccepting() {
  if (!acceptPaused_) LogRateLimited("out of file descriptors: not accepting until one frees");
  acceptPaused_ = true;
  listening_->setEnabled(false);
  acceptRetry_.start();
}

void HttpServer::resumeAccepting() {
  if (!acceptPaused_) return;
  acceptPaused_ = false;
  acceptRetry_.stop();
  listening_->setEnabled(true);
}

void HttpServer::releaseUpgraded(QTcpSocket* socket) {
  const auto found = upgraded_.find(socket);
  if (found == upgraded_.end()) return;
  const QHostAddress client = found.value();
  upgraded_.erase(found);
  if (!client.isNull() && --perAddress_[client] <= 0) perAddress_.remove(client);
  resumeAccepting();
}

// Over the caps, a short answer, then the client's bytes are read and dropped until it closes:
// closing on bytes unread would reset the connection, and the answer with it.
void HttpServer::turnAway(QTcpSocket* socket, const QHostAddress& address) {
  if (turnedAway_.size() >= kMaxTurnedAway) {
    LogRateLimited("reset " + address.toString().toLatin1() + ": too many connections");
    socket->abort();
    socket->deleteLater();
    return;
  }
  LogRefusal(address, 503, "too many connections");
  static const QByteArray busy = Serialize(HttpResponse::error(503), false, false);
  socket->write(busy);
  socket->flush();
  ::shutdown(static_cast<int>(socket->socketDescriptor()), SHUT_WR);
  turnedAway_.insert(socket);
  connect(socket, &QTcpSocket::readyRead, socket, [socket] { socket->readAll(); });
  connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
  connect(socket, &QObject::destroyed, this, [this, socket] { turnedAway_.remove(socket); });
  QTimer::singleShot(kTurnedAwayLinger, socket, [socket] {
    socket->abort();
    socket->deleteLater();
  });
}

// Behind a proxy, the connection counts against the client its request names from the moment
// the head is read; false when that client already holds its share.
bool HttpServer::countForwardedClient(Connection& c, const HttpRequest& head) {
  const QHostAddress forwarded = ForwardedClient(head);
  const QHostAddress client = forwarded.isNull() ? c.address : forwarded;
  if (client.isEqual(c.client)) return true;
  releaseShare(c);
  if (!takeShare(client)) return false;
  c.client = client;
  return true;
}

void HttpServer::handUpgradesTo(const QByteArray& path, UpgradeHandler handler) {
  upgradePath_ = path;
  upgrade_ = std::move(handler);
}

// Read only by peeking, so the new owner reads the upgrade request itself; false while the
// connection stays here.
bool HttpServer::handedOver(Connection& c) {
  if (!upgrade_ || c.requestUnderway || !c.buffer.isEmpty()) return false;
  const auto maxHead = static_cast<qsizetype>(limits_.request.maxHeadBytes);
  switch (ReadUpgradeHead(c.socket->peek(maxHead), upgradePath_, maxHead)) {
    case UpgradeHead::Other: return false;
    case UpgradeHead::Incomplete: return true;
    case UpgradeHead::WebSocket: break;
  }
  // Over the forwarded client's share, the request is read and refused as any other.
  if (c.fromProxy && !countForwardedClient(c, UpgradeRequestHead(c.socket->peek(maxHead), limits_.request))) return false;
  QTcpSocket* socket = c.socket;
  connections_.remove(socket);
  socket->disconnect(this);
  // The WebSocket keeps the connection's share of the caps until it closes.
  upgraded_.insert(socket, std::exchange(c.client, QHostAddress()));
  connect(socket, &QTcpSocket::disconnected, this, [this, socket] { releaseUpgraded(socket); });
  connect(socket, &QObject::destroyed, this, [this, socket] { releaseUpgraded(socket); });
  // The connection's state goes now: the new owner keeps the socket, perhaps to the very end.
  QObject::disconnect(socket, &QObject::destroyed, socket, nullptr);
  delete &c;
  socket->setReadBufferSize(0);
  upgrade_(socket);
  return true;
}

void HttpServer::read(QTcpSocket* socket) {
  Connection* c = connections_.value(socket);
  if (c == nullptr || handedOver(*c)) return;
  const auto room = static_cast<qint64>(limits_.request.maxHeadBytes + limits_.request.maxBodyBytes) + 4;
  // The socket holds at most one read's room; what it holds beyond is read once answers make space.
  while (!c->closing && socket->bytesAvailable() > 0 && c->buffer.size() < room) {
    if (!c->requestUnderway) {
      c->requestUnderway = true;
      c->deadline = Clock::now() + limits_.requestDeadline;
    }
    c->buffer += socket->read(room - c->buffer.size());
    answerAll(*c);
  }
}

void HttpServer::answerAll(Connection& c) {
  bool answered = false;
  while (!c.closing) {
    const RequestParser::State state = c.parser.parse(c.buffer);
    if (state == RequestParser::State::Refused) {
      refuse(c, c.parser.refusalStatus(), c.parser.refusalReason());
      return;
    }
    const bool headRead = state == RequestParser::State::Complete || c.parser.underway();
    if (c.fromProxy && headRead && !std::exchange(c.headCounted, true) && !countForwardedClient(c, c.parser.head())) {
      refuse(c, 503, "too many connections from one forwarded client");
      return;
    }
    if (state == RequestParser::State::NeedMore) break;
    const HttpRequest request = c.parser.takeRequest();
    c.headCounted = false;
    answered = true;
    HttpResponse response;
    try {
      response = handler_(request, Peer{c.client});
    } catch (const std::exception& e) {
      LogRefusal(c.address, 503, e.what());
      response = HttpResponse::error(503);
    }
    hold(c, std::move(response), request);
  }
  if (c.closing || !answered) return;
  // The next request's clock starts with the bytes already here.
  c.requestUnderway = !c.buffer.isEmpty() || c.parser.underway();
  c.deadline = Clock::now() + (c.requestUnderway ? limits_.requestDeadline : limits_.idleDeadline);
}

void HttpServer::hold(Connection& c, HttpResponse response, const HttpRequest& request) {
  const bool keepAlive = !request.wantsClose();
  if (!keepAlive) c.closing = true;
  held_.push_back({c.socket, std::move(response), keepAlive, request.method == "HEAD"});
  if (!turnEnd_.isActive()) turnEnd_.start();
}

void HttpServer::sendHeldReplies() {
  const bool kept = !settle_ || settle_();
  for (HeldReply& reply : std::exchange(held_, {})) {
    QTcpSocket* socket = reply.socket.data();
    if (socket == nullptr || !connections_.contains(socket)) continue;
    // An answer that may tell of work the failed commit undid becomes 503.
    const bool undone = !kept && reply.response.status == 200;
    socket->write(Serialize(undone ? HttpResponse::error(503) : reply.response, reply.keepAlive, reply.headOnly));
    if (!reply.keepAlive || socket->bytesToWrite() > kMaxUnsentBytes) {
      connections_.value(socket)->closing = true;
      socket->disconnectFromHost();
    }
  }
}

void HttpServer::refuse(Connection& c, int status, const char* reason) {
  LogRefusal(c.address, status, reason);
  // Behind any reply still held for this connection, so pipelined replies keep their order.
  c.closing = true;
  held_.push_back({c.socket, HttpResponse::error(status), false, false});
  if (!turnEnd_.isActive()) turnEnd_.start();
}

void HttpServer::drop(QTcpSocket* socket) {
  Connection* c = connections_.take(socket);
  if (c == nullptr) return;
  releaseShare(*c);
  resumeAccepting();
  socket->disconnect(this);
  socket->abort();
  socket->deleteLater();
}

void HttpServer::sweep() {
  const auto now = Clock::now();
  std::vector<Connection*> late;
  for (Connection* c : std::as_const(connections_)) {
    if (c->deadline <= now) late.push_back(c);
  }
  for (Connection* c : late) {
    if (c->requestUnderway && !c->closing) {
      refuse(*c, 408, "request not complete in time");
      c->deadline = now + limits_.idleDeadline;
    } else {
      drop(c->socket);
    }
  }
}
