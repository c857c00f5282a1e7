// PostgreSQL stopped and started under a running server, on a cluster of this test's own so the
// other tests' cluster stays up: the server finds it again by itself and loses nothing it answered.
#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QSet>
#include <QTemporaryDir>
#include <variant>

#include "loopback.h"
#include "server_program.h"
#include "server/store/database.h"
#include "server/store/store.h"

namespace {
// Base time handed to recordReport; each later report adds a millisecond, so their order is fixed
// whatever the real clock says.
constexpr qint64 kStart = 1'765'800'000'000;

// Keeps one cluster for the life of a test. The destructor stops it even when a failed assertion
// leaves the test early, and its body runs before `pointer_` is deleted, so the script still finds
// its folder.
class OwnCluster {
 public:
  OwnCluster() { started_ = run("start"); }
  ~OwnCluster() { run("stop"); }
  bool started() const { return started_; }
  // Blocks without turning the caller's event loop. A script that is still going after two
  // minutes, crashes or exits with a code other than 0 counts as a failure.
  bool run(const char* action) {
    QProcess script;
    begin(script, action);
    return script.waitForFinished(120'000) && script.exitStatus() == QProcess::NormalExit && script.exitCode() == 0;
  }
  // The action runs while the caller's event loop goes on.
  void begin(QProcess& script, const char* action) {
    // Returns at once, so the caller must keep `script` alive until it has finished.
    script.start(MAJIANG_TEST_CLUSTER_SCRIPT, {action, pointer_.path(), "--no-fsync"});
  }
  // Reads the address from the `url` file in the cluster's folder on each call. A missing file or
  // an address that does not parse gives an empty target.
  DatabaseTarget target() const {
    QFile file(pointer_.filePath("url"));
    if (!file.open(QIODevice::ReadOnly)) return {};
    const auto parsed = ParseDatabaseUrl(QString::fromUtf8(file.readAll()).trimmed());
    return std::holds_alternative<DatabaseTarget>(parsed) ? std::get<DatabaseTarget>(parsed) : DatabaseTarget{};
  }

 private:
  QTemporaryDir pointer_;
  bool started_ = false;
};

Report ReportOf(const QString& installId) { return {8000, installId, "玩家", ""}; }

// A macro because FAIL and GTEST_SKIP return from the function they stand in; in a helper they
// would leave only the helper and the test would run on.
#define REQUIRE_CLUSTER(cluster)                                                                           \
  if (!(cluster).started()) {                                                                              \
    if (qEnvironmentVariableIsSet("MAJIANG_REQUIRE_POSTGRES")) FAIL() << "the PostgreSQL cluster did not start"; \
    GTEST_SKIP() << "PostgreSQL is not installed";                                                         \
  }

TEST(DatabaseRestartTest, TheServerReconnectsByItselfAndLosesNothingItAnswered) {
  OwnCluster cluster;
  REQUIRE_CLUSTER(cluster);
  // The same Database and Store serve through both outages, so every recovery below is their own
  // work.
  Database db(cluster.target());
  Store store(db);
  EXPECT_EQ(store.recordReport(ReportOf("BEFORE"), kStart), ReportOutcome::Provisional);
  ASSERT_TRUE(cluster.run("halt"));
  // A write and a read must both throw while the cluster is down. "DURING" was refused, so the end
  // of the test expects no trace of it.
  EXPECT_THROW(store.recordReport(ReportOf("DURING"), kStart + 1), StoreError);
  EXPECT_THROW(store.leaderboard(10), StoreError);
  ASSERT_TRUE(cluster.run("resume"));
  // The first request after the database is back is answered.
  EXPECT_TRUE(store.standing("BEFORE"));
  EXPECT_EQ(store.recordReport(ReportOf("AFTER"), kStart + 2), ReportOutcome::Provisional);
  // No request is made between stop and start, so the held batch is the first to meet the lost
  // connection.
  ASSERT_TRUE(cluster.run("halt"));
  ASSERT_TRUE(cluster.run("resume"));
  store.holdCommits();
  EXPECT_EQ(store.recordReport(ReportOf("HELD"), kStart + 3), ReportOutcome::Provisional);
  EXPECT_TRUE(store.commitHeld());
  EXPECT_TRUE(store.standing("BEFORE"));
  EXPECT_TRUE(store.standing("AFTER"));
  EXPECT_TRUE(store.standing("HELD"));
  EXPECT_FALSE(store.standing("DURING"));
}

// One report of an installation and an address of its own; true when it was acknowledged.
bool SendReport(quint16 port, int i) {
  // The escapes spell a total of 8000 and the identifier R followed by i, so i = 7 reports as
  // "R7", the id looked up at the end.
  const QByteArray body = "defen=%38%30%30%30&jiqima=%52" + QByteArray::number(i) + "&xh=&zhucehao=";
  const QHostAddress from(QString("127.0.%1.%2").arg(1 + i / 200).arg(1 + i % 200));
  return StatusOf(Exchange(port,
                           "POST /majiang/ggg.asp HTTP/1.1\r\nContent-Length: " + QByteArray::number(body.size()) +
                               "\r\n\r\n" + body,
                           from)) == 200;
}

// Reports keep coming while the database stops and starts again; the program is never restarted.
TEST(DatabaseRestartTest, UnderLoadTheProgramAnswersAgainOnceTheDatabaseIsBack) {
  OwnCluster cluster;
  REQUIRE_CLUSTER(cluster);
  QProcess program;
  const DatabaseTarget t = cluster.target();
  const quint16 port = StartServerProgram(
      program, QString("postgresql://%1@%2:%3/%4").arg(t.user, t.host).arg(t.port).arg(t.name));
  ASSERT_NE(port, 0) << "the server did not start";
  // Moves in one direction only: the loop leaves Up after 50 acknowledged reports, and the
  // script's end moves the other two on.
  enum class Phase { Up, Stopping, Starting, Back } phase = Phase::Up;
  QProcess script;
  // Called while SendReport turns the event loop, so the phase can change in the middle of a
  // report.
  QObject::connect(&script, &QProcess::finished, [&] {
    if (phase == Phase::Stopping) {
      phase = Phase::Starting;
      cluster.begin(script, "resume");
    } else {
      phase = Phase::Back;
    }
  });
  QSet<int> acknowledged;
  int refused = 0, sentAfterReturn = 0, acknowledgedAfterReturn = 0;
  QElapsedTimer sinceReturn;
  qint64 firstAnswerAfterReturnMs = -1;
  // The second and third limits end the loop when the server never recovers; the count of 50 below
  // then fails.
  for (int i = 0; acknowledgedAfterReturn < 50 && sentAfterReturn < 2'000 && i < 40'000; ++i) {
    if (phase == Phase::Up && acknowledged.size() >= 50) {
      phase = Phase::Stopping;
      cluster.begin(script, "halt");
    }
    if (phase == Phase::Back && sentAfterReturn++ == 0) sinceReturn.start();
    // A refused report is not sent again; the next round uses a new identifier.
    if (!SendReport(port, i)) {
      ++refused;
      continue;
    }
    // Reports acknowledged during the outage belong here too, since they must be found afterwards
    // like the rest.
    acknowledged << i;
    if (phase != Phase::Back) continue;
    if (firstAnswerAfterReturnMs < 0) firstAnswerAfterReturnMs = sinceReturn.elapsed();
    ++acknowledgedAfterReturn;
  }
  EXPECT_EQ(acknowledgedAfterReturn, 50);
  EXPECT_GT(refused, 0) << "the database was never seen away";
  EXPECT_EQ(StatusOf(Exchange(port, "GET / HTTP/1.1\r\n\r\n")), 200);
  EXPECT_EQ(StatusOf(Exchange(port, "GET /api/health HTTP/1.1\r\n\r\n")), 200);
  std::printf("first report acknowledged %lld ms after the database was back; %d refused meanwhile\n",
              static_cast<long long>(firstAnswerAfterReturnMs), refused);
  // Killed before the check, so what is found comes from the database and not from the program's
  // memory.
  program.kill();
  program.waitForFinished();

  Database db(cluster.target());
  Store store(db);
  // Checked one way only: a report without an acknowledgement may or may not have been stored.
  for (const int i : acknowledged) EXPECT_TRUE(store.standing("R" + QString::number(i))) << i;
}
}  // namespace
