#pragma once
#include <QByteArray>
#include <QHostAddress>
#include <functional>
#include <memory>

#include "database_fixture.h"
#include "server/http/http_server.h"
#include "server/program/service.h"

// Lets the event loop run until done() holds or the generous deadline passes; true when done.
bool RunUntil(const std::function<bool()>& done, int timeoutMs = 20'000);

// One request over a fresh connection from the given loopback address; the whole reply as it
// came, or what came before the server closed. Empty when nothing came in time.
QByteArray Exchange(quint16 port, const QByteArray& request, const QHostAddress& from = QHostAddress::LocalHost);
int StatusOf(const QByteArray& reply);
// The game's report, as it sends it: a GET with a form body.
QByteArray ReportRequest(const QByteArray& body, const QByteArray& extraHeaders = {});
QByteArray BodyOf(const QByteArray& reply);

// The server as the program runs it, in this process on a free loopback port, over the test's
// database, with a clock the test moves.
class LoopbackServerTest : public BackendTest {
 protected:
  void SetUp() override;
  void TearDown() override;
  virtual ConnectionLimits limits() const { return {}; }
  QByteArray get(const QByteArray& target, const QByteArray& extraHeaders = {});
  qint64 recordedReports();

  qint64 nowMs = 1'765'800'000'000;
  std::unique_ptr<Service> service;
  std::unique_ptr<HttpServer> server;
};
