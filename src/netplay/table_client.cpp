/*
 * Holds one WebSocket connection to a table server and reports what arrives as signals. open()
 * stores the request, and sendRequest sends it once the socket is connected. After that received()
 * handles the seat, the players, refusals and the end of the table itself, and gives the remaining
 * types to mirror_, which keeps the table and the open ask. Names and people are stored in the
 * server's seat order and turned to the mirror's when read. The closing_ flag keeps an expected
 * disconnect from being reported as a loss.
 */
#include "netplay/table_client.h"

#include <QJsonArray>
#include <QUrlQuery>
#include <algorithm>

namespace {
// The server's limit, and room for a snapshot of a settled hand.
constexpr quint64 kLargestServerMessage = 64 * 1024;
}  // namespace

TableClient::TableClient(TableEvents& events, QObject* parent) : QObject(parent), mirror_(events) {
  socket_.setMaxAllowedIncomingMessageSize(kLargestServerMessage);
  socket_.setMaxAllowedIncomingFrameSize(kLargestServerMessage);
  // Slots run in the order they were connected, so the request is sent before anyone hears opened.
  connect(&socket_, &QWebSocket::connected, this, &TableClient::sendRequest);
  connect(&socket_, &QWebSocket::connected, this, &TableClient::opened);
  connect(&socket_, &QWebSocket::textMessageReceived, this, &TableClient::received);
  connect(&socket_, &QWebSocket::disconnected, this, [this] {
    // Set when the close was asked for or already reported by an "ended" message; otherwise this
    // is the one report of the loss.
    if (closing_) return;
    closing_ = true;
    const QString reason = socket_.closeReason();
    emit closed(reason.isEmpty() ? QString("connection lost") : reason);
  });
}

// The socket is destroyed after this body and may still signal a disconnect, which must not reach
// a half-destroyed client.
TableClient::~TableClient() { socket_.disconnect(this); }

void TableClient::open(const QUrl& server, const TableRequest& request) {
  request_ = request;
  // Cleared so that a client closed earlier can be opened again and still report a lost
  // connection.
  closing_ = false;
  QUrl url = server;
  // A proxy in front of several servers routes by the code; a table it has not seen yet goes
  // to any of them.
  if (!request.code.isEmpty()) url.setQuery(QUrlQuery{{"code", request.code}});
  socket_.open(url);
}

void TableClient::sendRequest() {
  const TableRequest& r = request_;
  // A token takes precedence over create: the seat is already held and is only taken up again.
  if (!r.token.isEmpty()) return send(RejoinRequest{r.code, r.token});
  if (!r.create) return send(JoinRequest{r.code, r.name, r.installId, r.member});
  // A negative speed stands for the default of 12, while 0 is sent as it is.
  send(CreateRequest{r.name, r.strong, r.answerSeconds, r.speed < 0 ? kDefaultSpeed : r.speed, r.code, r.installId,
                     r.member});
}

void TableClient::start() { send(StartRequest{}); }

void TableClient::answer(AnswerMove move, std::string_view tile) {
  if (mirror_.ask()) answerTo(mirror_.ask()->serial, move, tile);
}

void TableClient::answerTo(std::uint32_t serial, AnswerMove move, std::string_view tile) {
  send(AnswerRequest{move, QString::fromLatin1(tile.data(), static_cast<qsizetype>(tile.size())), serial});
  // Only an answer to the current ask closes it; one with an older serial is sent but leaves the
  // current ask open.
  if (mirror_.ask() && mirror_.ask()->serial == serial) mirror_.answered();
}

void TableClient::close() {
  closing_ = true;
  socket_.close();
}

void TableClient::send(const ClientMessage& message) {
  // Without a connection the message is dropped, not queued, and the caller is not told.
  if (socket_.state() == QAbstractSocket::ConnectedState) socket_.sendTextMessage(QString::fromUtf8(Encode(message)));
}

std::array<QString, 4> TableClient::names() const {
  std::array<QString, 4> turned;
  // Entry s describes the mirror's seat s, so the result lines up with table().
  for (int s = 0; s < 4; ++s) turned[static_cast<std::size_t>(s)] = names_[static_cast<std::size_t>(mirror_.serverSeat(s))];
  return turned;
}

std::array<bool, 4> TableClient::people() const {
  std::array<bool, 4> turned{};
  for (int s = 0; s < 4; ++s) turned[static_cast<std::size_t>(s)] = people_[static_cast<std::size_t>(mirror_.serverSeat(s))];
  return turned;
}

std::optional<qint64> TableClient::answerDeadlineMs() const {
  if (!mirror_.ask()) return std::nullopt;
  // The server sends a length of time, counted here from the ask's arrival, so the two clocks need
  // not agree. With 20000 ms allowed and 5000 passed, 15000 remain; past the deadline it stays at
  // 0.
  return std::max<qint64>(0, mirror_.ask()->deadlineMs - askedAt_.elapsed());
}

void TableClient::readSeats(const QJsonObject& m) {
  const QJsonArray names = m.value("names").toArray();
  const QJsonArray people = m.value("people").toArray();
  // A list of the wrong length drops the whole message, so names and people never change
  // separately.
  if (names.size() != 4 || people.size() != 4) return;
  for (int s = 0; s < 4; ++s) {
    names_[static_cast<std::size_t>(s)] = names[s].toString().left(kLongestPlayerName);
    people_[static_cast<std::size_t>(s)] = people[s].toBool();
  }
  started_ = m.value("started").toBool();
  // A missing or negative time becomes 0 and one above 300 becomes 300.
  answerSeconds_ = std::clamp(m.value("answerSeconds").toInt(), 0, kLongestAnswerSeconds);
  emit seatsChanged();
}

void TableClient::received(const QString& text) {
  const auto message = ReadServerMessage(text.toUtf8());
  if (!message) return;
  const QJsonObject& m = *message;
  const QString type = m.value("type").toString();
  if (type == "joined") {
    code_ = m.value("code").toString();
    token_ = m.value("token").toString();
    creator_ = m.value("creator").toBool();
    // The seat is set before joined is emitted, so listeners already see names and people turned
    // the right way.
    mirror_.setOwnSeat(m.value("seat").toInt());
    emit joined();
  } else if (type == "seats") {
    readSeats(m);
  } else if (type == "error") {
    emit refused(m.value("reason").toString());
  } else if (type == "ended") {
    // Set first, so that the disconnect that follows does not emit closed a second time with
    // another reason.
    closing_ = true;
    emit closed(m.value("reason").toString());
    socket_.close();
  } else {
    switch (mirror_.apply(m)) {
      case MirrorChange::Asked:
        // Restarted before the signal, as a listener may ask for the remaining time at once.
        askedAt_.start();
        emit asked();
        break;
      case MirrorChange::Settled: emit handSettled(); break;
      default: break;
    }
  }
  // Comes after the message's own signal, so listeners see the new state. Text that is no server
  // message returned earlier and does not count as hearing from the server.
  emit heard();
}
