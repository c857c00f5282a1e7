#pragma once
#include <QElapsedTimer>
#include <QObject>
#include <QString>
#include <QUrl>
#include <QWebSocket>
#include <array>
#include <optional>
#include <string_view>

#include "netplay/protocol.h"
#include "netplay/table_mirror.h"
#include "netplay/table_request.h"

// One seat at a table on the server, over a WebSocket. The table it keeps is the seat's mirror
// (TableMirror): the window draws it through the TableEvents it was given, and answers through
// answer() when asked() says the server waits for this seat.
class TableClient : public QObject {
  Q_OBJECT
 public:
  explicit TableClient(TableEvents& events, QObject* parent = nullptr);
  // Says nothing more: the socket's last signals would reach a client half taken apart.
  ~TableClient() override;

  void open(const QUrl& server, const TableRequest& request);  // server: ws://host:port/table
  void start();                                                  // the creator only
  // The answer to the open ask; one to the ask with `serial`, which the server refuses once
  // another is open.
  void answer(AnswerMove move, std::string_view tile = {});
  void answerTo(std::uint32_t serial, AnswerMove move, std::string_view tile = {});
  void close();

  const Table& table() const { return mirror_.table(); }
  const std::optional<SeatAsk>& ask() const { return mirror_.ask(); }
  int handNumber() const { return mirror_.handNumber(); }
  int ownSeat() const { return mirror_.ownSeat(); }
  QString code() const { return code_; }
  QString token() const { return token_; }
  bool isCreator() const { return creator_; }
  bool started() const { return started_; }
  int answerSeconds() const { return answerSeconds_; }  // the table's, as its seats said; 0 before
  std::array<QString, 4> names() const;  // turned like the table
  std::array<bool, 4> people() const;
  // While the table waits for this seat: the time left, as the server gave it on asking.
  std::optional<qint64> answerDeadlineMs() const;

 signals:
  void opened();  // the WebSocket is up; the request is on its way
  void heard();   // after each message from the server
  void joined();
  void seatsChanged();
  void asked();
  void handSettled();
  void refused(QString reason);
  void closed(QString reason);

 private:
  void sendRequest();
  void received(const QString& text);
  void readSeats(const QJsonObject& m);
  void send(const ClientMessage& message);

  TableMirror mirror_;
  QWebSocket socket_;
  TableRequest request_;
  QString code_;
  QString token_;
  bool creator_ = false;
  bool started_ = false;
  int answerSeconds_ = 0;
  bool closing_ = false;
  std::array<QString, 4> names_{};  // by the server's seats
  std::array<bool, 4> people_{};
  QElapsedTimer askedAt_;
};
