#pragma once
#include <QHash>
#include <QHostAddress>
#include <QObject>
#include <QTimer>
#include <QWebSocketServer>
#include <memory>

#include "server/tables/message_rate.h"
#include "server/tables/table_room.h"

class QTcpSocket;

// The tables of this server process, each under its code, and the WebSocket connections of
// their players: every message is checked here, or by the table, before it acts.
class TableLobby : public QObject {
  Q_OBJECT
 public:
  TableLobby(TableLimits limits, RecordTableHand record, QObject* parent = nullptr);
  ~TableLobby() override;

  // A connection whose request is a WebSocket upgrade for the table path, its bytes unread.
  void takeConnection(QTcpSocket* socket);
  int tables() const { return static_cast<int>(rooms_.size()); }

 private:
  struct Connection {
    QString code;
    int seat = -1;
    MessageRate rate;
    QTimer* unseated;  // the socket's child
  };
  void accepted();
  void received(QWebSocket* socket, const QString& text);
  void act(QWebSocket* socket, Connection& c, const ClientMessage& message);
  std::optional<QString> create(QWebSocket* socket, Connection& c, const CreateRequest& r);
  std::optional<QString> seatAt(QWebSocket* socket, Connection& c, const QString& code,
                                const std::variant<int, QString>& seated);
  void refuse(QWebSocket* socket, const QString& reason);
  void closed(QWebSocket* socket);
  void end(const QString& code);
  QString freeCode() const;
  TableRoom* roomOf(const Connection& c) const;

  TableLimits limits_;
  RecordTableHand record_;
  QWebSocketServer server_;
  QHash<QString, TableRoom*> rooms_;
  QHash<QString, QHostAddress> creators_;  // of each table, by its code
  QHash<QHostAddress, int> tablesOf_;      // open tables, by the address that made them
  QHash<QWebSocket*, Connection> connections_;
  // The descriptors of connections in their handshake, by the peer's address and port.
  QHash<QPair<QHostAddress, quint16>, qintptr> handshaking_;
};
