#pragma once
#include <QByteArray>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QTimer>
#include <QWebSocket>
#include <array>
#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <variant>

#include "server/tables/table_driver.h"

// How long the server keeps what (a dropped player's seat, a table with nobody at it), and how
// many tables it holds.
struct TableLimits {
  std::chrono::milliseconds answerTime{20'000};  // a creator who names none gets this
  std::chrono::milliseconds seatHold{120'000};
  std::chrono::milliseconds emptyTable{600'000};
  std::chrono::milliseconds unseated{10'000};  // a connection at no table is closed after this
  // Unsent bytes a connection may hold, ours and the kernel's; a client past it reads too slowly
  // and is dropped, its seat held as for any drop.
  qint64 sendQueueBytes = 256 * 1024;
  int messagesPerSecond = 50;
  int tablesPerAddress = 16;  // made from one address and open at once
  int mostTables = 2000;
  QString codePrefix;  // the first character of every code made here: the process behind a proxy
};

// One finished hand of one player, for their score page.
struct TableHandResult {
  QString code;
  int hand = 0;
  QString installId;
  QString memberNumber;
  QString name;
  qint64 points = 0;
  qint64 total = 0;
};
using RecordTableHand = std::function<void(const TableHandResult&)>;

struct Joiner {
  QString name;
  QString installId;
  QString member;
};

// A table's seats: who sits where, their rejoin tokens (kept as hashes), their connections; the
// driver plays the hands and its messages go out from here.
class TableRoom : public QObject, public TableOutput {
  Q_OBJECT
 public:
  TableRoom(QString code, TableSettings settings, const TableLimits& limits, RecordTableHand record,
            QObject* parent = nullptr);
  ~TableRoom() override;

  const QString& code() const { return code_; }
  // The seat taken and its token, or why not.
  std::variant<int, QString> join(QWebSocket* socket, const Joiner& joiner, QString& token);
  std::variant<int, QString> rejoin(QWebSocket* socket, const QString& token);
  std::optional<QString> start(int seat);
  std::optional<QString> answer(int seat, const AnswerRequest& answer) { return driver_->answer(seat, answer); }
  // The seat's connection is gone; its seat is kept for a while.
  void dropped(int seat, QWebSocket* socket);

  void send(int seat, const QByteArray& message, bool snapshot) override;
  void handSettled(int hand, const Settlement& settlement, const std::array<long long, 4>& totals) override;

 signals:
  void ended(const QString& code);

 private:
  struct Member {
    bool person = false;
    QString name;
    QString installId;
    QString memberNumber;
    QByteArray tokenHash;
    QPointer<QWebSocket> socket;
    bool awaitingSnapshot = false;
    std::unique_ptr<QTimer> hold;
  };
  void seat(int s, QWebSocket* socket, QString& token);
  void giveUp(int s);
  void sendSeats();
  void checkEmpty();

  QString code_;
  TableSettings settings_;
  TableLimits limits_;
  RecordTableHand record_;
  bool started_ = false;
  std::array<Member, 4> members_;
  QTimer emptyTimer_;
  std::unique_ptr<TableDriver> driver_;
};
