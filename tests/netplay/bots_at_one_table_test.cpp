// Four headless bots play 200 hands at one table of a real majiang-server on loopback: every
// bot prints the same settlements and totals, each settlement sums to zero and the totals keep
// the four starting totals' sum.
#include <gtest/gtest.h>

#include <QProcess>
#include <QRegularExpression>
#include <QStringList>
#include <QTcpServer>
#include <QTemporaryDir>
#include <memory>
#include <vector>

namespace {
constexpr int kHands = 200;

quint16 FreePort() {
  QTcpServer probe;
  probe.listen(QHostAddress::LocalHost, 0);
  return probe.serverPort();
}

TEST(BotsAtOneTable, AllPrintTheSameSettlementsAndTheTotalsAddUp) {
  QTemporaryDir folder;
  const QString port = QString::number(FreePort());
  QProcess server;
  server.start(MAJIANG_SERVER_PROGRAM, {"--listen", "127.0.0.1:" + port, "--db", "sqlite:" + folder.filePath("db.sqlite"),
                                         "--answer-seconds", "2"});
  ASSERT_TRUE(server.waitForReadyRead(10'000)) << "the server did not start";
  std::vector<std::unique_ptr<QProcess>> bots;
  for (int b = 0; b < 4; ++b) {
    bots.push_back(std::make_unique<QProcess>());
    QStringList args{"--bot", "--join", "127.0.0.1:" + port + "/BT4WQ7", "--hands", QString::number(kHands),
                     "--wait-seconds", "3", "--speed", "0", "--name", QString("bot%1").arg(b)};
    // Two rules at one table: the strong one declines some claims, so passes are played too.
    if (b % 2 == 0) args << "--strong";
    bots.back()->start(MAJIANG_PROGRAM, args);
  }
  std::vector<QString> outputs;
  for (auto& bot : bots) {
    ASSERT_TRUE(bot->waitForFinished(150'000)) << "a bot did not finish";
    EXPECT_EQ(bot->exitCode(), 0) << bot->readAllStandardError().toStdString();
    outputs.push_back(QString::fromUtf8(bot->readAllStandardOutput()));
  }
  server.terminate();
  server.waitForFinished();
  for (const QString& output : outputs) EXPECT_EQ(output, outputs.front());
  const QStringList lines = outputs.front().split('\n', Qt::SkipEmptyParts);
  ASSERT_EQ(lines.size(), kHands + 1);
  const QRegularExpression hand(R"(^hand (\d+): settlement (-?\d+) (-?\d+) (-?\d+) (-?\d+)$)");
  for (int h = 0; h < kHands; ++h) {
    const auto m = hand.match(lines[h]);
    ASSERT_TRUE(m.hasMatch()) << lines[h].toStdString();
    EXPECT_EQ(m.captured(1).toInt(), h + 1);
    EXPECT_EQ(m.captured(2).toInt() + m.captured(3).toInt() + m.captured(4).toInt() + m.captured(5).toInt(), 0)
        << lines[h].toStdString();
  }
  const QStringList totals = lines.back().split(' ');
  ASSERT_EQ(totals.size(), 5);
  EXPECT_EQ(totals[0], "totals:");
  EXPECT_EQ(totals[1].toLongLong() + totals[2].toLongLong() + totals[3].toLongLong() + totals[4].toLongLong(), 32'000);
}
}  // namespace
