/*
 * Binds a TableClient to the seat interface: commands pass straight to the client, and its signals
 * come back as calls of the FriendsSeatEvents callbacks, with names, flags and deadline read from
 * the client at that moment.
 */
#include "shell/friends/websocket_seat.h"

WebSocketSeat::WebSocketSeat(QObject* parent, TableEvents& table, FriendsSeatEvents events)
    : QObject(parent), events_(std::move(events)), client_(table) {
  // A seat taken back hears the names again with the join.
  connect(&client_, &TableClient::joined, this, [this] {
    events_.joined(client_.code(), client_.token(), client_.isCreator());
    tellSeats();
  });
  connect(&client_, &TableClient::seatsChanged, this, &WebSocketSeat::tellSeats);
  connect(&client_, &TableClient::asked, this, &WebSocketSeat::tellAsk);
  connect(&client_, &TableClient::refused, this, [this](const QString& reason) { events_.refused(reason); });
  connect(&client_, &TableClient::closed, this, [this](const QString& reason) { events_.closed(reason); });
}

void WebSocketSeat::open(const QUrl& server, const TableRequest& request) { client_.open(server, request); }

void WebSocketSeat::start() { client_.start(); }

void WebSocketSeat::answer(AnswerMove move, std::string_view tile, std::uint32_t serial) {
  client_.answerTo(serial, move, tile);
}

void WebSocketSeat::close() { client_.close(); }

void WebSocketSeat::retire() {
  // Cut first, so no callback runs between now and the deferred deletion. Deleting at once could
  // destroy the client while it is still emitting the signal that led here.
  client_.disconnect(this);
  deleteLater();
}

void WebSocketSeat::tellSeats() { events_.seats(client_.names(), client_.people(), client_.started()); }

void WebSocketSeat::tellAsk() {
  // Without a deadline the callback gets -1, and without an ask the serial is 0.
  events_.asked(client_.answerDeadlineMs().value_or(-1), client_.ask() ? client_.ask()->serial : 0);
}
