/*
 * Takes WebSocket connections over from the HTTP side and routes their messages to the tables. A
 * connection starts without a seat and on a timer; creating, joining or rejoining a table gives it
 * a code and seat, which stop the timer and lead its later messages to that room. Each message
 * passes the rate limit and then the parser before act() dispatches it, and a refusal goes back as
 * an error message. A room that ends is deleted from here, and its connections return to the
 * unseated state with the timer running again.
 */
#include "server/tables/table_lobby.h"

#include <QDateTime>
#include <QRandomGenerator>
#include <QTcpSocket>

#include "core/overloaded.h"
#include "server/http/http_server.h"
#include "server/tables/send_queue.h"

namespace {
// Past the protocol's own limit, so that a message a little too long is answered with the
// reason; one far beyond it closes the connection before it is read.
constexpr quint64 kLargestFrame = 64 * 1024;

// A hostile peer that does not close when told is cut off after this.
constexpr int kCloseLingerMs = 1000;

// The socket is the timer's context, so the abort is dropped if the socket is deleted within the
// linger time.
void CloseWith(QWebSocket* socket, const QString& reason) {
  socket->close(QWebSocketProtocol::CloseCodePolicyViolated, reason);
  QTimer::singleShot(kCloseLingerMs, socket, &QWebSocket::abort);
}
}  // namespace

TableLobby::TableLobby(TableLimits limits, RecordTableHand record, QObject* parent)
    : QObject(parent),
      limits_(std::move(limits)),
      record_(std::move(record)),
      server_("majiang-server", QWebSocketServer::NonSecureMode) {
  server_.setHandshakeTimeout(10'000);
  connect(&server_, &QWebSocketServer::newConnection, this, &TableLobby::accepted);
}

TableLobby::~TableLobby() {
  // Rooms go first, while the sockets still live, because a room's destructor sends its players a
  // last message. The sockets are disconnected from the lobby before deletion so that closed() is
  // not called in the middle of the teardown.
  const QList<TableRoom*> rooms = rooms_.values();
  rooms_.clear();
  qDeleteAll(rooms);
  const QList<QWebSocket*> sockets = connections_.keys();
  connections_.clear();
  for (QWebSocket* socket : sockets) {
    socket->disconnect(this);
    delete socket;
  }
}

// Small messages one after another: without this each waits for the last one's acknowledgement.
void TableLobby::takeConnection(QTcpSocket* socket) {
  socket->setSocketOption(QAbstractSocket::LowDelayOption, 1);
  const QPair peer(socket->peerAddress(), socket->peerPort());
  // Noted before the handover, while the TCP socket is still at hand; accepted() finds the
  // descriptor again by the peer's address and port. A handshake that fails leaves through the
  // destroyed signal, so its entry does not stay behind.
  handshaking_.insert(peer, socket->socketDescriptor());
  connect(socket, &QObject::destroyed, this, [this, peer] { handshaking_.remove(peer); });
  server_.handleConnection(socket);
}

void TableLobby::accepted() {
  // Takes everything pending, as several handshakes may have finished by the time this runs.
  while (QWebSocket* socket = server_.nextPendingConnection()) {
    const auto peer = handshaking_.find({socket->peerAddress(), socket->peerPort()});
    if (peer != handshaking_.end()) {
      RememberDescriptor(socket, peer.value());
      handshaking_.erase(peer);
    }
    socket->setMaxAllowedIncomingFrameSize(kLargestFrame);
    socket->setMaxAllowedIncomingMessageSize(kLargestFrame);
    // A child of the socket, so it goes with it. It runs whenever the connection has no seat:
    // seatAt() stops it and end() starts it again.
    auto* unseated = new QTimer(socket);
    unseated->setSingleShot(true);
    connect(unseated, &QTimer::timeout, socket,
            [socket] { CloseWith(socket, "no table joined in time"); });
    unseated->start(limits_.unseated);
    connections_.insert(socket, Connection{{}, -1, MessageRate(limits_.messagesPerSecond), unseated});
    connect(socket, &QWebSocket::textMessageReceived, this, [this, socket](const QString& text) { received(socket, text); });
    connect(socket, &QWebSocket::binaryMessageReceived, this, [this, socket] { refuse(socket, "text messages only"); });
    connect(socket, &QWebSocket::disconnected, this, [this, socket] { closed(socket); });
  }
}

void TableLobby::received(QWebSocket* socket, const QString& text) {
  const auto found = connections_.find(socket);
  // Text may still arrive for a socket that closed() has already taken out of the map.
  if (found == connections_.end()) return;
  Connection& c = found.value();
  // Counted before parsing, so malformed messages use up the allowance too.
  switch (c.rate.take(QDateTime::currentMSecsSinceEpoch())) {
    case MessageRate::Verdict::Allowed: break;
    case MessageRate::Verdict::Refused:
      if (c.rate.firstRefusal()) refuse(socket, "too many messages");
      return;
    case MessageRate::Verdict::Flooding:
      LogRefusal(socket->peerAddress(), 429, "table connection flooding");
      CloseWith(socket, "too many messages");
      return;
  }
  const QByteArray bytes = text.toUtf8();
  const auto message = ReadClientMessage(bytes);
  if (const auto* reason = std::get_if<QString>(&message)) return refuse(socket, *reason);
  act(socket, c, std::get<ClientMessage>(message));
}

// Create, join and rejoin need a connection without a seat, start and answer one with a seat. Each
// branch returns its refusal or nothing, and the one send at the end covers them all.
void TableLobby::act(QWebSocket* socket, Connection& c, const ClientMessage& message) {
  const bool seated = c.seat >= 0;
  const auto refusal = std::visit(
      Overloaded{
          [&](const CreateRequest& r) -> std::optional<QString> {
            if (seated) return QString("already at a table");
            return create(socket, c, r);
          },
          [&](const JoinRequest& r) -> std::optional<QString> {
            if (seated) return QString("already at a table");
            TableRoom* room = rooms_.value(r.code);
            if (room == nullptr) return QString("no such table");
            QString token;
            return seatAt(socket, c, r.code, room->join(socket, {r.name, r.installId, r.member}, token));
          },
          [&](const RejoinRequest& r) -> std::optional<QString> {
            if (seated) return QString("already at a table");
            TableRoom* room = rooms_.value(r.code);
            if (room == nullptr) return QString("no such table");
            return seatAt(socket, c, r.code, room->rejoin(socket, r.token));
          },
          [&](const StartRequest&) -> std::optional<QString> {
            TableRoom* room = roomOf(c);
            return room != nullptr ? room->start(c.seat) : QString("not at a table");
          },
          [&](const AnswerRequest& a) -> std::optional<QString> {
            TableRoom* room = roomOf(c);
            if (room == nullptr) return QString("not at a table");
            auto refusal = room->answer(c.seat, a);
            // Taken only when the table waits for it: one for each question the table asks.
            if (!refusal) c.rate.giveBack();
            return refusal;
          },
      },
      message);
  if (refusal) refuse(socket, *refusal);
}

std::optional<QString> TableLobby::create(QWebSocket* socket, Connection& c, const CreateRequest& r) {
  // The checks run before anything is registered, so a refusal leaves no room or count behind. A
  // code chosen by the client must carry this server's prefix, if there is one; freeCode() builds
  // it in.
  QString code = r.code;
  if (code.isEmpty()) code = freeCode();
  if (rooms_.contains(code)) return QString("code in use");
  if (!limits_.codePrefix.isEmpty() && !code.startsWith(limits_.codePrefix)) return QString("code of another server");
  if (rooms_.size() >= limits_.mostTables) return QString("too many tables on this server");
  const QHostAddress address = socket->peerAddress();
  if (tablesOf_.value(address) >= limits_.tablesPerAddress) return QString("too many tables from this address");
  // 15 seconds asked become 15000 ms; zero or less takes the server's default.
  const auto answerTime = r.answerSeconds > 0 ? std::chrono::milliseconds(std::chrono::seconds(r.answerSeconds)) : limits_.answerTime;
  TableSettings settings{answerTime, r.speed, r.strong};
  auto* room = new TableRoom(code, settings, limits_, record_, this);
  // Queued because the room emits this from its own timer, and end() deletes the room: a direct
  // call would destroy it while its signal is still running.
  connect(room, &TableRoom::ended, this, &TableLobby::end, Qt::QueuedConnection);
  rooms_.insert(code, room);
  creators_.insert(code, address);
  // The first table from an address starts from the zero that operator[] inserts. end() needs the
  // address kept in creators_ to count down again, since the creator may be long gone.
  ++tablesOf_[address];
  QString token;
  return seatAt(socket, c, code, room->join(socket, {r.name, r.installId, r.member}, token));
}

// Turns a room's result into the connection's state: a reason passes through and changes nothing,
// so the unseated timer runs on.
std::optional<QString> TableLobby::seatAt(QWebSocket*, Connection& c, const QString& code,
                                          const std::variant<int, QString>& seated) {
  if (const auto* reason = std::get_if<QString>(&seated)) return *reason;
  c.code = code;
  c.seat = std::get<int>(seated);
  c.unseated->stop();
  return std::nullopt;
}

// The code stays in the connection after its table ends, so the seat must be tested first: a later
// table could have the same code.
TableRoom* TableLobby::roomOf(const Connection& c) const { return c.seat < 0 ? nullptr : rooms_.value(c.code); }

void TableLobby::refuse(QWebSocket* socket, const QString& reason) {
  SendBounded(socket, ErrorMessage(reason), limits_.sendQueueBytes);
}

void TableLobby::closed(QWebSocket* socket) {
  // Taken out of the map before the room is told, so nothing finds the connection any more.
  // Deletion waits for the event loop because the socket's own signal is still running.
  const Connection c = connections_.take(socket);
  if (TableRoom* room = roomOf(c)) room->dropped(c.seat, socket);
  socket->deleteLater();
}

void TableLobby::end(const QString& code) {
  TableRoom* room = rooms_.take(code);
  const QHostAddress address = creators_.take(code);
  // Addresses with no open table are removed, so the map holds no more entries than there are
  // tables.
  if (--tablesOf_[address] <= 0) tablesOf_.remove(address);
  for (auto it = connections_.begin(); it != connections_.end(); ++it) {
    if (it->code != code) continue;
    // Players stay connected and may join another table, but have the unseated time to do so.
    it->seat = -1;
    it->unseated->start(limits_.unseated);
  }
  delete room;
}

// Draws until a code is unused. The prefix's first character counts towards the length, so only
// the rest is random.
QString TableLobby::freeCode() const {
  for (;;) {
    QString code = limits_.codePrefix.left(1);
    while (code.size() < kTableCodeLength) {
      code += QChar(kCodeAlphabet[QRandomGenerator::system()->bounded(static_cast<quint32>(kCodeAlphabet.size()))]);
    }
    if (!rooms_.contains(code)) return code;
  }
}
