#pragma once
// A table server in the test's process on loopback, and clients that answer every ask at once.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QWebSocket>
#include <functional>
#include <memory>

#include "core/hand_ops.h"
#include "engine/table_play.h"
#include "netplay/table_client.h"
#include "server/http/http_server.h"
#include "server/tables/table_lobby.h"

using namespace std::chrono_literals;

inline bool RunUntil(const std::function<bool()>& done, int timeoutMs = 20'000) {
  QDeadlineTimer deadline(timeoutMs);
  while (!done()) {
    if (deadline.hasExpired()) return false;
    QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents, 10);
  }
  return true;
}

// A client that answers every ask at once: the win, else the first tile or a pass. One that
// declines its own wins discards instead of winning on its own draw. `first`, when set, may
// answer an ask before that: true once it has.
struct EagerPlayer {
  explicit EagerPlayer(const TableRequest& request, quint16 port, bool declinesOwnWins = false,
                       TableEvents* seen = nullptr)
      : client(seen != nullptr ? *seen : events) {
    QObject::connect(&client, &TableClient::asked, [this, declinesOwnWins] {
      const SeatAsk ask = *client.ask();
      if (ask.ready) return client.answer(AnswerMove::Ready);
      if (first && first(ask)) return;
      if (ask.offer.win && ask.discard && declinesOwnWins) {
        ++ownWinsDeclined;
        return client.answer(AnswerMove::Discard, TileAt(client.table().Hand[0], 1));
      }
      if (ask.offer.win) return client.answer(AnswerMove::Win);
      if (ask.discard) return client.answer(AnswerMove::Discard, TileAt(client.table().Hand[0], 1));
      client.answer(AnswerMove::Pass);
    });
    QObject::connect(&client, &TableClient::handSettled, [this] { ++settled; });
    QObject::connect(&client, &TableClient::joined, [this] { joined = true; });
    QObject::connect(&client, &TableClient::refused, [this](const QString& reason) { refusals << reason; });
    client.open(QUrl(QString("ws://127.0.0.1:%1/table").arg(port)), request);
  }
  SilentEvents events;
  TableClient client;
  std::function<bool(const SeatAsk&)> first;
  int settled = 0;
  int ownWinsDeclined = 0;
  bool joined = false;
  QStringList refusals;
};

class TableServerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    TableLimits limits;
    limits.answerTime = 300ms;
    limits.seatHold = 10s;
    openLobby(limits);
    http = std::make_unique<HttpServer>([](const HttpRequest&, const Peer&) { return HttpResponse::error(404); },
                                        ConnectionLimits{});
    http->handUpgradesTo("/table", [this](QTcpSocket* socket) { lobby->takeConnection(socket); });
    ASSERT_TRUE(http->listen(QHostAddress::LocalHost, 0));
  }
  void openLobby(const TableLimits& limits) { lobby = std::make_unique<TableLobby>(limits, [](const TableHandResult&) {}); }
  // A new table of classic seats at speed 0, on the server's answer time.
  TableRequest creating() const {
    TableRequest r = SeatRequest("host", "HQ2345");
    r.create = true;
    r.answerSeconds = 0;
    r.speed = 0;
    return r;
  }
  std::unique_ptr<QWebSocket> rawClient() {
    auto socket = std::make_unique<QWebSocket>();
    QObject::connect(socket.get(), &QWebSocket::textMessageReceived, [this](const QString& m) { replies << m; });
    socket->open(QUrl(QString("ws://127.0.0.1:%1/table").arg(http->port())));
    EXPECT_TRUE(RunUntil([&] { return socket->state() == QAbstractSocket::ConnectedState; }));
    return socket;
  }
  // The first refusal among the replies from `from` on, waited for: a seat hears the hand too.
  QString refusalFrom(qsizetype from) {
    QString reason;
    RunUntil([&] {
      for (qsizetype i = from; i < replies.size() && reason.isEmpty(); ++i) {
        const auto m = ReadServerMessage(replies[i].toUtf8());
        if (m && m->value("type").toString() == "error") reason = m->value("reason").toString();
      }
      return !reason.isEmpty();
    });
    return reason;
  }

  std::unique_ptr<TableLobby> lobby;
  std::unique_ptr<HttpServer> http;
  QStringList replies;
};
