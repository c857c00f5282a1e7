// PostgreSQL stopped and started under a running server, on a cluster of this test's own so the
// other tests' cluster stays up: the server finds it again by itself and loses nothing it answered.
#include <gtest/gtest.h>

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <variant>

#include "server/database.h"
#include "server/store.h"

namespace {
constexpr qint64 kStart = 1'765'800'000'000;

class OwnCluster {
 public:
  OwnCluster() { started_ = run("start"); }
  ~OwnCluster() { run("stop"); }
  bool started() const { return started_; }
  bool run(const char* action) {
    QProcess script;
    script.start(MAJIANG_TEST_CLUSTER_SCRIPT, {action, pointer_.path(), "--no-fsync"});
    return script.waitForFinished(120'000) && script.exitStatus() == QProcess::NormalExit && script.exitCode() == 0;
  }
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

TEST(DatabaseRestartTest, TheServerReconnectsByItselfAndLosesNothingItAnswered) {
  OwnCluster cluster;
  if (!cluster.started()) {
    if (qEnvironmentVariableIsSet("MAJIANG_REQUIRE_POSTGRES")) FAIL() << "the PostgreSQL cluster did not start";
    GTEST_SKIP() << "PostgreSQL is not installed";
  }
  Database db(cluster.target());
  Store store(db);
  EXPECT_EQ(store.recordReport(ReportOf("BEFORE"), kStart), ReportOutcome::Recorded);
  ASSERT_TRUE(cluster.run("halt"));
  EXPECT_THROW(store.recordReport(ReportOf("DURING"), kStart + 1), StoreError);
  EXPECT_THROW(store.leaderboard(10), StoreError);
  ASSERT_TRUE(cluster.run("resume"));
  // The first request after the database is back is answered.
  EXPECT_EQ(store.leaderboard(10).size(), 1u);
  EXPECT_EQ(store.recordReport(ReportOf("AFTER"), kStart + 2), ReportOutcome::Recorded);
  ASSERT_TRUE(cluster.run("halt"));
  ASSERT_TRUE(cluster.run("resume"));
  store.holdCommits();
  EXPECT_EQ(store.recordReport(ReportOf("HELD"), kStart + 3), ReportOutcome::Recorded);
  EXPECT_TRUE(store.commitHeld());
  EXPECT_TRUE(store.standing("BEFORE"));
  EXPECT_TRUE(store.standing("AFTER"));
  EXPECT_TRUE(store.standing("HELD"));
  EXPECT_FALSE(store.standing("DURING"));
}
}  // namespace
