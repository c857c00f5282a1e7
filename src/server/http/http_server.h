#pragma once
#include <QHash>
#include <QHostAddress>
#include <QObject>
#include <QPointer>
#include <QSet>
#include <QTcpServer>
#include <QTimer>
#include <chrono>
#include <functional>
#include <memory>
#include <vector>

#include "server/http/http_request.h"
#include "server/http/http_response.h"

class QSocketNotifier;
class QTcpSocket;

struct ConnectionLimits {
  RequestLimits request;
  // A request must be complete this long after its first byte: a slow drip is cut off.
  std::chrono::milliseconds requestDeadline{10'000};
  // A kept-alive connection with nothing to do is closed after this.
  std::chrono::milliseconds idleDeadline{15'000};
  int maxConnections = 4096;  // lowered to what the open-file limit allows
  int maxConnectionsPerAddress = 256;
};

// The client as the handler sees it: the peer, or the address a trusted proxy says it forwards.
struct Peer {
  QHostAddress address;
};

using RequestHandler = std::function<HttpResponse(const HttpRequest&, const Peer&)>;
// Takes over a connection whose request upgrades to a WebSocket, its bytes still unread.
using UpgradeHandler = std::function<void(QTcpSocket*)>;
// Runs once the requests of one turn of the event loop are handled, before any of their replies
// is sent; false turns every reply of the turn into 503.
using SettleHandler = std::function<bool()>;

// A small HTTP/1.1 server on one thread. It reads a body on any method (the game sends its
// report as a GET with a form body), bounds every request and connection, and answers a
// refused request once, with its status, before closing.
class HttpServer : public QObject {
  Q_OBJECT
 public:
  HttpServer(RequestHandler handler, ConnectionLimits limits, SettleHandler settle = {}, QObject* parent = nullptr);
  ~HttpServer() override;

  bool listen(const QHostAddress& address, quint16 port);
  quint16 port() const { return server_.serverPort(); }
  QString errorString() const { return server_.errorString(); }
  int openConnections() const { return static_cast<int>(connections_.size()); }
  // WebSockets handed over and not yet closed: they count toward the caps as long as they last.
  int upgradedConnections() const { return static_cast<int>(upgraded_.size()); }
  void trustProxy(const QHostAddress& proxy) { trustedProxies_.push_back(proxy); }
  // A connection that opens with a WebSocket upgrade for `path` goes to the handler; every
  // other request stays HTTP.
  void handUpgradesTo(const QByteArray& path, UpgradeHandler handler);

 private:
  struct Connection;
  struct HeldReply {
    QPointer<QTcpSocket> socket;
    HttpResponse response;
    bool keepAlive;
    bool headOnly;
  };
  void accept();
  void admit(QTcpSocket* socket);
  void read(QTcpSocket* socket);
  bool handedOver(Connection& c);
  void answerAll(Connection& c);
  void refuse(Connection& c, int status, const char* reason);
  void drop(QTcpSocket* socket);
  void hold(Connection& c, HttpResponse response, const HttpRequest& request);
  void sendHeldReplies();
  void sweep();
  bool trusts(const QHostAddress& peer) const;
  bool takeShare(const QHostAddress& client);
  void releaseShare(Connection& c);
  void turnAway(QTcpSocket* socket, const QHostAddress& address);
  bool countForwardedClient(Connection& c, const HttpRequest& head);
  void releaseUpgraded(QTcpSocket* socket);
  void pauseAccepting();
  void resumeAccepting();

  RequestHandler handler_;
  QByteArray upgradePath_;
  UpgradeHandler upgrade_;
  SettleHandler settle_;
  ConnectionLimits limits_;
  std::vector<HeldReply> held_;
  QTimer turnEnd_;
  QTcpServer server_;
  QTimer sweeper_;
  QHash<QTcpSocket*, Connection*> connections_;
  QHash<QHostAddress, int> perAddress_;
  QHash<QTcpSocket*, QHostAddress> upgraded_;  // and the client each counts against
  std::unique_ptr<QSocketNotifier> listening_;
  bool acceptPaused_ = false;
  QTimer acceptRetry_;
  QSet<QTcpSocket*> turnedAway_;
  std::vector<QHostAddress> trustedProxies_;
};

// One line per refused request, and never more than a few a second: a flood of bad requests
// must not fill the disk.
void LogRefusal(const QHostAddress& from, int status, const char* reason);
