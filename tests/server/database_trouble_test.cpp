// The server while its database misbehaves: reports with fields older games leave out, writes
// that fail, a database file taken away. The health answer tells a balancer which server is down.
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>

#include "loopback.h"

namespace {
using DatabaseTroubleTest = LoopbackServerTest;

QByteArray Report(const QByteArray& body) {
  return "POST /majiang/ggg.asp HTTP/1.1\r\nHost: x\r\nContent-Length: " + QByteArray::number(body.size()) +
         "\r\n\r\n" + body;
}

// Status and the problem the health answer names, if any.
std::pair<int, QString> Health(quint16 port) {
  const QByteArray reply = Exchange(port, "GET /api/health HTTP/1.1\r\n\r\n");
  return {StatusOf(reply), QJsonDocument::fromJson(BodyOf(reply)).object().value("problem").toString()};
}

// Every write on this connection fails from here on, as on a read-only file or database.
void RefuseWrites(Database& db, bool refuse) {
  const bool sqlite = db.dialect() == Dialect::Sqlite;
  db.execute(sqlite ? QString("PRAGMA query_only = %1").arg(refuse ? 1 : 0)
                    : QString("SET default_transaction_read_only = %1").arg(refuse ? "on" : "off"));
}

TEST_P(DatabaseTroubleTest, AReportWithoutNameOrMemberNumberIsStored) {
  const QByteArray bodies[] = {"defen=%38%30&jiqima=%41", "defen=%38%30&jiqima=%42&xh=%41",
                               "defen=%38%30&jiqima=%43&zhucehao=%31"};
  for (const QByteArray& body : bodies) EXPECT_EQ(StatusOf(Exchange(server->port(), Report(body))), 200) << body.data();
  EXPECT_EQ(recordedReports(), 3);
  const auto a = store->standing("A");
  ASSERT_TRUE(a);
  EXPECT_EQ(a->name, QString(""));
}

TEST_P(DatabaseTroubleTest, HealthIsDownWhileWritesFailAndUpWhenTheyWorkAgain) {
  EXPECT_EQ(Health(server->port()), std::make_pair(200, QString()));
  RefuseWrites(*db, true);
  const auto [status, problem] = Health(server->port());
  EXPECT_EQ(status, 503);
  EXPECT_FALSE(problem.isEmpty());
  EXPECT_EQ(StatusOf(Exchange(server->port(), Report("defen=%38%30&jiqima=%41"))), 503);
  RefuseWrites(*db, false);
  EXPECT_EQ(Health(server->port()).first, 200);
}

INSTANTIATE_ON_BOTH_BACKENDS(DatabaseTroubleTest);

// A file removed under a running server takes every later write with it.
class RemovedFileTest : public LoopbackServerTest {};

TEST_P(RemovedFileTest, HealthIsDownWhenTheDatabaseFileIsGone) {
  ASSERT_EQ(Health(server->port()).first, 200);
  const QString path = fresh->target().sqlitePath;
  for (const char* suffix : {"", "-wal", "-shm"}) QFile::remove(path + suffix);
  const auto [status, problem] = Health(server->port());
  EXPECT_EQ(status, 503);
  EXPECT_FALSE(problem.isEmpty());
}

INSTANTIATE_TEST_SUITE_P(Backends, RemovedFileTest, ::testing::Values(Backend::Sqlite), BackendName);
}  // namespace
