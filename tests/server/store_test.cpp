#include <QSqlQuery>

#include "database_fixture.h"
#include "server/tables/table_results.h"

namespace {
using StoreTest = BackendTest;
constexpr qint64 kStart = 1'765'800'000'000;  // 2025-12-15, in milliseconds

Report ReportOf(const QString& installId, qint64 total, const QString& name = "玩家", const QString& number = "") {
  return {total, installId, name, number};
}

// A first report and a second that agrees with it, as a game that keeps running sends them.
void ReportTwice(Store& store, const QString& installId, qint64 total, const QString& name = "玩家") {
  store.recordReport(ReportOf(installId, total, name), kStart);
  store.recordReport(ReportOf(installId, total, name), kStart + kReportIntervalMs);
}

TEST_P(StoreTest, ReportShowsOnTheLeaderboardWithItsTotal) {
  EXPECT_EQ(store->recordReport(ReportOf("A1B2C3D4E5F60718", 8200, "张三"), kStart), ReportOutcome::Provisional);
  EXPECT_EQ(store->recordReport(ReportOf("A1B2C3D4E5F60718", 8300, "张三"), kStart + 30'000), ReportOutcome::Recorded);
  const auto rows = store->leaderboard(10);
  ASSERT_EQ(rows.size(), 1u);
  EXPECT_EQ(rows[0].rank, 1);
  EXPECT_EQ(rows[0].total, 8300);
  EXPECT_EQ(rows[0].name.toStdString(), "张三");
  EXPECT_EQ(rows[0].reports, 2);
  EXPECT_EQ(rows[0].lastMs, kStart + 30'000);
}

// Anything may stand before a first total, so it is not ranked until a later report is within a
// jump of the one before it; from then on a jump flags as always.
TEST_P(StoreTest, AFirstTotalIsProvisionalUntilALaterReportAgreesWithTheOneBefore) {
  const struct {
    qint64 afterMs;
    qint64 total;
    ReportOutcome expected;
    int rank;
  } cases[] = {
      {0, 1'000'000'000, ReportOutcome::Provisional, 0},  // a new installation claiming the most there is
      {30'000, 5'000, ReportOutcome::Provisional, 0},     // a jump from an unchecked total: still unchecked
      {60'000, 6'200, ReportOutcome::Recorded, 1},        // within one game of the one before
      {90'000, 8'601, ReportOutcome::Flagged, 0},         // the jump rule from then on
  };
  store->recordReport(ReportOf("OLD", 2'000), kStart);
  store->recordReport(ReportOf("OLD", 2'000), kStart + 30'000);
  for (const auto& c : cases) {
    EXPECT_EQ(store->recordReport(ReportOf("NEW", c.total), kStart + c.afterMs), c.expected) << c.total;
    const auto me = store->standing("NEW");
    EXPECT_EQ(me->rank, c.rank) << c.total;
    EXPECT_EQ(me->provisional, c.expected == ReportOutcome::Provisional) << c.total;
    EXPECT_EQ(store->standing("OLD")->rank, 1 + (c.rank == 1)) << "nobody is pushed down by an unchecked total";
    EXPECT_EQ(store->leaderboard(10).size(), 1u + (c.rank == 1)) << c.total;
  }
}

// Reports closer than 10 s from one installation are answered but not recorded.
TEST_P(StoreTest, AnInstallationReportsAtMostEveryTenSeconds) {
  const struct {
    qint64 afterMs;
    ReportOutcome expected;
  } cases[] = {{0, ReportOutcome::Provisional}, {9'999, ReportOutcome::TooSoon}, {10'000, ReportOutcome::Recorded},
               {10'001, ReportOutcome::TooSoon}, {40'000, ReportOutcome::Recorded}};
  for (const auto& c : cases) {
    EXPECT_EQ(store->recordReport(ReportOf("ID", 8000), kStart + c.afterMs), c.expected) << c.afterMs;
  }
  EXPECT_EQ(store->standing("ID")->reports, 3);
  EXPECT_EQ(store->recentReports("ID", 10).size(), 3u);
}

TEST_P(StoreTest, JumpBeyondWhatGamesPayIsFlaggedAndNeverRankedAgain) {
  const struct {
    qint64 afterMs;
    qint64 total;
    ReportOutcome expected;
  } cases[] = {
      {0, 8000, ReportOutcome::Provisional},
      {30'000, 9200, ReportOutcome::Recorded},    // one game's most: a fast exact puzzle
      {60'000, 8000, ReportOutcome::Recorded},    // and as much back
      {90'000, 10'401, ReportOutcome::Flagged},   // more than one game in 30 s
      {120'000, 10'500, ReportOutcome::Flagged},  // stays flagged
  };
  for (const auto& c : cases) {
    EXPECT_EQ(store->recordReport(ReportOf("CHEAT", c.total), kStart + c.afterMs), c.expected) << c.total;
  }
  EXPECT_TRUE(store->leaderboard(10).empty());
  EXPECT_EQ(store->standing("CHEAT")->rank, 0);
  // A long gap allows a game per 30 s missed.
  store->recordReport(ReportOf("PATIENT", 8000), kStart);
  EXPECT_EQ(store->recordReport(ReportOf("PATIENT", 8000 + 3 * kMostOneGamePays), kStart + 60'000),
            ReportOutcome::Recorded);
}

TEST_P(StoreTest, EqualTotalsShareARankAndTheNextRankSkips) {
  const std::pair<const char*, qint64> players[] = {{"A", 9000}, {"B", 9000}, {"C", 8000}, {"D", 7000}};
  for (const auto& [id, total] : players) ReportTwice(*store, id, total);
  std::vector<int> ranks;
  for (const Standing& s : store->leaderboard(10)) ranks.push_back(s.rank);
  EXPECT_EQ(ranks, (std::vector<int>{1, 1, 3, 4}));
  EXPECT_EQ(store->standing("D")->rank, 4);
  EXPECT_EQ(store->leaderboard(2).size(), 2u);
}

TEST_P(StoreTest, BestTotalIsKeptWhenTheTotalFalls) {
  store->recordReport(ReportOf("ID", 8900), kStart);
  store->recordReport(ReportOf("ID", 8100), kStart + 30'000);
  EXPECT_EQ(store->standing("ID")->best, 8900);
  EXPECT_EQ(store->standing("ID")->total, 8100);
}

// Text that would change a statement pasted into it is stored and read back as it was sent.
TEST_P(StoreTest, InjectionAttemptsAreStoredAsPlainText) {
  const QString attempts[] = {"'; DROP TABLE players; --", "x' OR '1'='1", "\\'; DELETE FROM reports; --",
                              "Robert\"); DROP TABLE members;--", "$1 $$ ?"};
  qint64 t = kStart;
  for (const QString& text : attempts) {
    EXPECT_EQ(store->recordReport(ReportOf(text, 8000, text, text), t), ReportOutcome::Provisional);
    store->recordReport(ReportOf(text, 8000, text, text), t + kReportIntervalMs);
    store->signUp({QString(), text, text, text, text}, t);
    t += 1;
  }
  const auto rows = store->leaderboard(10);
  ASSERT_EQ(rows.size(), std::size(attempts));
  for (const QString& text : attempts) {
    const auto s = store->standing(text);
    ASSERT_TRUE(s) << text.toStdString();
    EXPECT_EQ(s->name, text);
  }
}

TEST_P(StoreTest, NewestAnnouncementIsServedUntilItIsRemoved) {
  EXPECT_FALSE(store->latestAnnouncement());
  const qint64 first = store->addAnnouncement("周末比赛", kStart);
  const qint64 second = store->addAnnouncement("新版本 点击http://example.org/x", kStart + 1);
  EXPECT_EQ(store->latestAnnouncement()->text.toStdString(), "新版本 点击http://example.org/x");
  EXPECT_EQ(store->announcements().size(), 2u);
  EXPECT_TRUE(store->removeAnnouncement(second));
  EXPECT_FALSE(store->removeAnnouncement(second));
  EXPECT_EQ(store->latestAnnouncement()->id, first);
}

TEST_P(StoreTest, SignUpGivesAnInstallationOneNumberAndOnlyItMayChangeIt) {
  const SignUpResult first = store->signUp({"", "MINE", "李四", "北京", "123"}, kStart);
  EXPECT_EQ(first.outcome, SignUpOutcome::Registered);
  EXPECT_EQ(first.number.size(), 8);
  // Again with an empty box, or with the number: the same member, details updated.
  EXPECT_EQ(store->signUp({"", "MINE", "李四", "上海", "456"}, kStart).number, first.number);
  const SignUpResult again = store->signUp({first.number, "MINE", "李四", "广州", "789"}, kStart);
  EXPECT_EQ(again.outcome, SignUpOutcome::Updated);
  EXPECT_EQ(store->member(first.number)->address.toStdString(), "广州");
  // Another installation that knows the number changes nothing.
  EXPECT_EQ(store->signUp({first.number, "THEIRS", "x", "y", "z"}, kStart).outcome, SignUpOutcome::OtherInstallation);
  EXPECT_EQ(store->member(first.number)->phone.toStdString(), "789");
  // An unknown number is not taken over: the installation gets a number of its own.
  const SignUpResult other = store->signUp({"55555555", "THEIRS", "x", "y", "z"}, kStart);
  EXPECT_EQ(other.outcome, SignUpOutcome::Registered);
  EXPECT_NE(other.number, first.number);
}

// A member number is public in the score page's address; only the installation that registered
// it is credited under it.
TEST_P(StoreTest, AReportNamingAnotherInstallationsMemberIsStoredWithoutTheNumber) {
  const QString mine = store->signUp({"", "MINE", "李四", "北京", "123"}, kStart).number;
  store->recordReport(ReportOf("MINE", 8000, "李四", mine), kStart);
  store->recordReport(ReportOf("IMPOSTOR", 900'000, "冒名", mine), kStart + 40'000);
  store->recordReport(ReportOf("IMPOSTOR", 900'000, "冒名", mine), kStart + 70'000);
  const auto page = store->standingOfMember(mine);
  ASSERT_TRUE(page);
  EXPECT_EQ(page->installId.toStdString(), "MINE");
  EXPECT_EQ(page->total, 8000);
  EXPECT_EQ(page->name.toStdString(), "李四");
  EXPECT_TRUE(store->standing("IMPOSTOR")->memberNumber.isEmpty());
  EXPECT_EQ(store->standing("MINE")->memberNumber, mine);
  QSqlQuery q = db->prepare("SELECT count(*) FROM reports WHERE member_number = ?");
  q.bindValue(0, mine);
  ASSERT_TRUE(q.exec());
  ASSERT_TRUE(q.next());
  EXPECT_EQ(q.value(0).toInt(), 1) << "the member's own report only";
}

TEST_P(StoreTest, ATablesHandsReachOnlyThePageOfTheInstallationThatPlayedThem) {
  const QString mine = store->signUp({"", "MINE", "李四", "北京", "123"}, kStart).number;
  const QString theirs = store->signUp({"", "THEIRS", "王五", "上海", "456"}, kStart).number;
  struct Case {
    const char* what;
    TableHandResult result;
  };
  const Case cases[] = {
      {"the member at their own installation", {"K7P2QX", 1, "MINE", mine, "李四", 50, 8050}},
      {"another member's number from this installation", {"K7P2QX", 2, "MINE", theirs, "李四", -50, 8000}},
      {"a member number without the installation", {"K7P2QX", 3, "", theirs, "冒名", 900, 8900}},
  };
  for (const Case& c : cases) RecordTableHandResult(*store, c.result, kStart + c.result.hand);
  const auto byInstall = store->recentTableHands("MINE", "", 10);
  ASSERT_EQ(byInstall.size(), 2u);
  EXPECT_EQ(byInstall[0].hand, 2);
  EXPECT_EQ(byInstall[1].points, 50);
  EXPECT_EQ(byInstall[1].code.toStdString(), "K7P2QX");
  EXPECT_EQ(store->recentTableHands("", mine, 10).size(), 1u);
  EXPECT_TRUE(store->recentTableHands("", theirs, 10).empty()) << "nobody writes on another member's page";
  EXPECT_TRUE(store->recentTableHands("THEIRS", "", 10).empty());
}

TEST_P(StoreTest, ForgottenMemberLeavesNoPersonalDataBehind) {
  const QString number = store->signUp({"", "ID", "王五", "地址", "电话"}, kStart).number;
  store->recordReport(ReportOf("ID", 8500, "王五", number), kStart);
  EXPECT_TRUE(store->forgetMember(number));
  EXPECT_FALSE(store->member(number));
  const auto s = store->standing("ID");
  EXPECT_EQ(s->name, "");
  EXPECT_EQ(s->memberNumber, "");
  EXPECT_EQ(s->total, 8500);
  EXPECT_FALSE(store->forgetMember(number));
}

TEST_P(StoreTest, ReopeningKeepsTheDataAndTheSchemaVersion) {
  store->recordReport(ReportOf("ID", 8100), kStart);
  store->addAnnouncement("hello", kStart);
  const int version = db->schemaVersion();
  reopen();
  EXPECT_EQ(db->schemaVersion(), version);
  EXPECT_EQ(store->standing("ID")->total, 8100);
  EXPECT_EQ(store->latestAnnouncement()->text.toStdString(), "hello");
}

// The database refuses this installation's rows, as it would a row it cannot take.
void RefuseInstallation(Database& db, const QString& installId) {
  db.execute(db.dialect() == Dialect::Sqlite
                 ? "CREATE TRIGGER refuse BEFORE INSERT ON players WHEN NEW.install_id = '" + installId +
                       "' BEGIN SELECT RAISE(ABORT, 'refused'); END"
                 : "ALTER TABLE players ADD CONSTRAINT refuse CHECK (install_id <> '" + installId + "')");
}

// Reports arriving together commit together; one the database refuses fails alone.
TEST_P(StoreTest, ARefusedReportDoesNotUndoTheOthersOfItsCommit) {
  RefuseInstallation(*db, "REFUSED");
  store->holdCommits();
  EXPECT_EQ(store->recordReport(ReportOf("BEFORE", 8000), kStart), ReportOutcome::Provisional);
  EXPECT_THROW(store->recordReport(ReportOf("REFUSED", 8000), kStart), StoreError);
  EXPECT_EQ(store->recordReport(ReportOf("AFTER", 8100), kStart), ReportOutcome::Provisional);
  EXPECT_TRUE(store->commitHeld());
  EXPECT_EQ(store->standing("BEFORE")->total, 8000);
  EXPECT_EQ(store->standing("AFTER")->total, 8100);
  EXPECT_FALSE(store->standing("REFUSED"));
}

// A database that fails every write would fill the log: a line a second, naming no player.
TEST_P(StoreTest, AFailedWriteIsLoggedOnceASecondWithoutThePlayersWords) {
  RefuseInstallation(*db, "REFUSED");
  testing::internal::CaptureStderr();
  for (int i = 0; i < 3; ++i) EXPECT_THROW(store->recordReport(ReportOf("REFUSED", 8000, "秘密的名字"), kStart + i), StoreError);
  const QString log = QString::fromStdString(testing::internal::GetCapturedStderr());
  EXPECT_EQ(log.count("majiang-server: a database write failed"), 1) << log.toStdString();
  EXPECT_FALSE(log.contains("秘密的名字")) << log.toStdString();
}

INSTANTIATE_ON_BOTH_BACKENDS(StoreTest);
}  // namespace
