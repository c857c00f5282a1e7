// The real program killed with SIGKILL in the middle of a burst of reports: every report it
// acknowledged is in the database afterwards.
#include <QProcess>
#include <QSet>
#include <QTcpSocket>
#include <memory>
#include <vector>

#include "loopback.h"
#include "server_program.h"

namespace {
constexpr int kReports = 600;
constexpr int kInFlight = 40;
constexpr int kKillAfterAcknowledged = 200;

class KillDuringBurstTest : public BackendTest {
 protected:
  // Report i from an address and installation of its own, so no limit holds it back.
  void send(int i) {
    auto& socket = sockets.emplace_back(std::make_unique<QTcpSocket>());
    QTcpSocket* s = socket.get();
    const QByteArray id = QByteArray("KILL") + QByteArray::number(i);
    const QByteArray body = "defen=%38%30%30%30&jiqima=" + id.toPercentEncoding("", "KIL0123456789") + "&xh=&zhucehao=";
    s->bind(QHostAddress(QString("127.0.%1.%2").arg(1 + i / 200).arg(1 + i % 200)));
    QObject::connect(s, &QTcpSocket::connected, [s, body] {
      s->write("GET /majiang/ggg.asp HTTP/1.1\r\nContent-Length: " + QByteArray::number(body.size()) + "\r\n\r\n" + body);
    });
    QObject::connect(s, &QTcpSocket::readyRead, [this, s, id] {
      if (s->readAll().startsWith("HTTP/1.1 200")) acknowledged << QString::fromLatin1(id);
      s->abort();
      next();
    });
    QObject::connect(s, &QTcpSocket::errorOccurred, [this] { next(); });
    s->connectToHost(QHostAddress::LocalHost, port);
  }

  void next() {
    if (killed || sent >= kReports) return;
    if (acknowledged.size() >= kKillAfterAcknowledged) {
      killed = true;
      program.kill();
      return;
    }
    send(sent++);
  }

  QProcess program;
  quint16 port = 0;
  int sent = 0;
  bool killed = false;
  QSet<QString> acknowledged;
  std::vector<std::unique_ptr<QTcpSocket>> sockets;
};

TEST_P(KillDuringBurstTest, NoAcknowledgedReportIsLost) {
  store.reset();
  db.reset();
  port = StartServerProgram(program, QString::fromStdString(fresh->url()));
  ASSERT_NE(port, 0) << "the server did not start";
  for (int i = 0; i < kInFlight; ++i) next();
  ASSERT_TRUE(RunUntil([&] { return killed; }));
  // The end may already have been seen in the pass of the event loop that sent the kill.
  ASSERT_TRUE(program.state() == QProcess::NotRunning || program.waitForFinished(20'000));
  EXPECT_EQ(program.exitStatus(), QProcess::CrashExit);
  sockets.clear();

  reopen();
  for (const QString& id : acknowledged) EXPECT_TRUE(store->standing(id)) << id.toStdString();
  EXPECT_GE(acknowledged.size(), kKillAfterAcknowledged);
}

INSTANTIATE_ON_BOTH_BACKENDS(KillDuringBurstTest);
}  // namespace
