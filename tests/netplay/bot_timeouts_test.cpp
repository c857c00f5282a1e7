// A headless bot at a server that stalls: at each stage it gives up after its time, says on
// stderr what it waited for, and exits with 1 as for a closed connection.
#include <gtest/gtest.h>

#include <QTcpServer>
#include <QTcpSocket>
#include <QWebSocket>
#include <QWebSocketServer>
#include <memory>
#include <sstream>
#include <vector>

#include "netplay/table_bot.h"

namespace {
enum class Stall { BeforeUpgrade, AfterUpgrade, AtRunningTable };

// Accepts and answers as far as the stall allows, then falls silent.
class StalledServer {
 public:
  explicit StalledServer(Stall stall) : stall_(stall), web_("stalled", QWebSocketServer::NonSecureMode) {
    if (stall == Stall::BeforeUpgrade) {
      tcp_.listen(QHostAddress::LocalHost, 0);
      QObject::connect(&tcp_, &QTcpServer::newConnection, [this] { held_.emplace_back(tcp_.nextPendingConnection()); });
      return;
    }
    web_.listen(QHostAddress::LocalHost, 0);
    QObject::connect(&web_, &QWebSocketServer::newConnection, [this] { seat(web_.nextPendingConnection()); });
  }
  quint16 port() const { return stall_ == Stall::BeforeUpgrade ? tcp_.serverPort() : web_.serverPort(); }

 private:
  void seat(QWebSocket* socket) {
    sockets_.emplace_back(socket);
    if (stall_ != Stall::AtRunningTable) return;
    // Answered without waiting for the request, which may come in the upgrade's own packet.
    socket->sendTextMessage(R"({"v":2,"type":"joined","code":"BT4WQ7","seat":1,"token":"t","creator":false})");
    socket->sendTextMessage(R"({"v":2,"type":"seats","names":["a","bot","",""],"people":[true,true,false,false],)"
                            R"("started":true,"answerSeconds":20})");
  }

  Stall stall_;
  QTcpServer tcp_;
  QWebSocketServer web_;
  std::vector<std::unique_ptr<QTcpSocket>> held_;
  std::vector<std::unique_ptr<QWebSocket>> sockets_;
};

TEST(BotTimeouts, AStalledServerEndsTheBotWithWhatItWaitedFor) {
  const struct {
    Stall stall;
    const char* said;
  } cases[] = {
      {Stall::BeforeUpgrade, "timed out: no WebSocket connection to the server within 0.2 s"},
      {Stall::AfterUpgrade, "timed out: no answer to the join from the server within 0.2 s"},
      {Stall::AtRunningTable, "timed out: nothing from the server within 0.2 s"},
  };
  for (const auto& c : cases) {
    StalledServer server(c.stall);
    BotOptions options;
    options.host = "127.0.0.1";
    options.port = server.port();
    options.code = "BT4WQ7";
    options.openSeconds = options.joinSeconds = options.readSeconds = 0.2;
    std::ostringstream out, err;
    EXPECT_EQ(RunTableBot(options, out, err), 1) << c.said;
    EXPECT_NE(err.str().find(c.said), std::string::npos) << err.str();
    EXPECT_EQ(out.str(), "");
  }
}
}  // namespace
