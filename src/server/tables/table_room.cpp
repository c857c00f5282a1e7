/*
 * Keeps the four seats of one table and stands between the players' sockets and the driver that
 * plays. Joining and rejoining both end in seat(), which binds the socket, sends the snapshot and
 * tells the driver. A drop starts the seat's hold timer, and if nobody returns in time a computer
 * takes over. The driver's messages come back through send(), which holds them from a returning
 * seat until its snapshot. With no socket left at any seat, a second timer leads to ended().
 */
#include "server/tables/table_room.h"

#include <QCryptographicHash>
#include <QJsonArray>
#include <QRandomGenerator>

#include "netplay/protocol.h"
#include "server/tables/send_queue.h"

namespace {
// Must be a multiple of four, since the bytes are filled as 32-bit words: 16 bytes are 4 words,
// and give a token of 32 hex digits.
constexpr int kTokenBytes = 16;

QByteArray Hash(const QString& token) { return QCryptographicHash::hash(token.toLatin1(), QCryptographicHash::Sha256); }

QString NewToken() {
  QByteArray bytes(kTokenBytes, Qt::Uninitialized);
  QRandomGenerator::system()->fillRange(reinterpret_cast<quint32*>(bytes.data()), kTokenBytes / 4);
  return QString::fromLatin1(bytes.toHex());
}

// Compares every byte, so the time taken says nothing about how much of a guess was right.
bool SameHash(const QByteArray& a, const QByteArray& b) {
  // An empty hash matches nothing, so a seat whose token was cleared cannot be claimed.
  if (a.size() != b.size() || a.isEmpty()) return false;
  unsigned char differ = 0;
  for (qsizetype i = 0; i < a.size(); ++i) differ |= static_cast<unsigned char>(a[i] ^ b[i]);
  return differ == 0;
}

SeatKind ComputerKind(const TableSettings& s) { return s.strong ? SeatKind::Strong : SeatKind::Classic; }
}  // namespace

TableRoom::TableRoom(QString code, TableSettings settings, const TableLimits& limits, RecordTableHand record,
                     QObject* parent)
    : QObject(parent), code_(std::move(code)), settings_(settings), limits_(limits), record_(std::move(record)) {
  emptyTimer_.setSingleShot(true);
  emptyTimer_.setInterval(limits_.emptyTable);
  connect(&emptyTimer_, &QTimer::timeout, this, [this] { emit ended(code_); });
  const SeatKind computer = ComputerKind(settings_);
  // Seat 0 is a person's from the beginning, for the creator; the others are computer seats until
  // join() changes their kind.
  driver_ = std::make_unique<TableDriver>(settings_, SeatKinds{SeatKind::Person, computer, computer, computer}, *this,
                                          QRandomGenerator::system()->generate64());
}

// The driver goes before the seats it reports to.
TableRoom::~TableRoom() {
  driver_.reset();
  for (Member& m : members_) {
    if (m.socket) m.socket->sendTextMessage(QString::fromUtf8(ServerMessage("ended", {{"reason", "table closed"}})));
  }
}

// An empty token asks for a new one, as on joining; a token passed in is kept, and its stored hash
// with it.
void TableRoom::seat(int s, QWebSocket* socket, QString& token) {
  Member& m = members_[static_cast<std::size_t>(s)];
  // The newer connection wins. Once m.socket points to it, dropped() ignores the late close of the
  // old one.
  if (m.socket && m.socket != socket) m.socket->close(QWebSocketProtocol::CloseCodeNormal, "seat taken back elsewhere");
  m.socket = socket;
  // Ends the countdown to giveUp() that a drop began.
  m.hold.reset();
  m.awaitingSnapshot = true;
  if (token.isEmpty()) {
    token = NewToken();
    m.tokenHash = Hash(token);
  }
  emptyTimer_.stop();
  // Sent directly, because send() would discard it: the seat is now waiting for its snapshot.
  SendBounded(socket, ServerMessage("joined", {{"code", code_}, {"seat", s}, {"token", token}, {"creator", s == 0}}),
              limits_.sendQueueBytes);
  // The snapshot first: a table that waited for a person deals at once.
  driver_->sendSnapshot(s);
  driver_->setConnected(s, true);
  sendSeats();
}

// Gives the lowest free seat, so the creator of a new table gets seat 0. If that seat is given up
// before the start, the next to join gets it, and with it the right to start.
std::variant<int, QString> TableRoom::join(QWebSocket* socket, const Joiner& joiner, QString& token) {
  if (started_) return QString("the table has started");
  int free = -1;
  for (int s = 0; s < 4 && free < 0; ++s) {
    if (!members_[static_cast<std::size_t>(s)].person) free = s;
  }
  if (free < 0) return QString("the table is full");
  Member& m = members_[static_cast<std::size_t>(free)];
  m.person = true;
  m.name = joiner.name;
  m.installId = joiner.installId;
  m.memberNumber = joiner.member;
  // The kind must be set before seat() reports the connection, as the driver waits only for seats
  // that are both a person's and connected.
  driver_->setKind(free, SeatKind::Person);
  token.clear();
  seat(free, socket, token);
  return free;
}

// Works before and after the start, and also while the old connection still looks alive, as when a
// client notices the break before the server does.
std::variant<int, QString> TableRoom::rejoin(QWebSocket* socket, const QString& token) {
  const QByteArray hash = Hash(token);
  for (int s = 0; s < 4; ++s) {
    const Member& m = members_[static_cast<std::size_t>(s)];
    if (!m.person || !SameHash(m.tokenHash, hash)) continue;
    QString kept = token;
    seat(s, socket, kept);
    return s;
  }
  return QString("no seat for this token");
}

std::optional<QString> TableRoom::start(int seat) {
  if (seat != 0) return QString("only the creator starts the table");
  if (started_) return QString("the table has started");
  started_ = true;
  driver_->start();
  sendSeats();
  return std::nullopt;
}

void TableRoom::dropped(int s, QWebSocket* socket) {
  Member& m = members_[static_cast<std::size_t>(s)];
  // A drop counts only for the socket that holds the seat now, or when that pointer is already
  // null.
  if (m.socket != socket && m.socket) return;
  m.socket = nullptr;
  driver_->setConnected(s, false);
  m.hold = std::make_unique<QTimer>();
  m.hold->setSingleShot(true);
  connect(m.hold.get(), &QTimer::timeout, this, [this, s] { giveUp(s); });
  m.hold->start(limits_.seatHold);
  checkEmpty();
}

// The player did not come back in time: a computer seat plays on in their place.
void TableRoom::giveUp(int s) {
  Member& m = members_[static_cast<std::size_t>(s)];
  // Before the start this frees the seat for another player. After it, the seat stays with the
  // computer, because join() is closed and the cleared hash ends rejoining.
  m.person = false;
  m.tokenHash.clear();
  m.hold.reset();
  driver_->setKind(s, ComputerKind(settings_));
  sendSeats();
}

void TableRoom::checkEmpty() {
  for (const Member& m : members_) {
    if (m.socket) return;
  }
  // A countdown already running is not restarted; only a player taking a seat stops it.
  if (!emptyTimer_.isActive()) emptyTimer_.start();
}

void TableRoom::sendSeats() {
  QJsonArray names;
  QJsonArray people;
  for (const Member& m : members_) {
    // Computer seats have an empty name, and the matching entry in "people" tells them apart.
    names.append(m.person ? m.name : QString());
    people.append(m.person);
  }
  const QByteArray message =
      ServerMessage("seats", {{"names", names},
                              {"people", people},
                              {"strong", settings_.strong},
                              {"started", started_},
                              {"answerSeconds", static_cast<qint64>(settings_.answerTime.count() / 1000)},
                              {"speed", settings_.speed}});
  // Not part of the hand's messages: a seat waiting for its snapshot hears it too.
  for (const Member& m : members_) {
    if (m.socket) SendBounded(m.socket, message, limits_.sendQueueBytes);
  }
}

// A seat coming back hears nothing older than its snapshot.
void TableRoom::send(int seat, const QByteArray& message, bool snapshot) {
  // Until the snapshot passes, other messages are dropped, not queued: the snapshot shows the
  // table as it then stands, and the driver sends any open question again after it.
  Member& m = members_[static_cast<std::size_t>(seat & 3)];
  if (!m.socket) return;
  if (m.awaitingSnapshot && !snapshot) return;
  if (snapshot) m.awaitingSnapshot = false;
  SendBounded(m.socket, message, limits_.sendQueueBytes);
}

void TableRoom::handSettled(int hand, const Settlement& settlement, const std::array<long long, 4>& totals) {
  for (std::size_t s = 0; s < 4; ++s) {
    const Member& m = members_[s];
    // A dropped player whose seat is still held counts as a person and gets the result; a seat
    // already given up does not. Someone with neither id is skipped.
    if (!m.person || (m.installId.isEmpty() && m.memberNumber.isEmpty())) continue;
    record_({code_, hand, m.installId, m.memberNumber, m.name, kPointsPerUnit * settlement[s], totals[s]});
  }
}
