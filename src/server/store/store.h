#pragma once
#include <QSqlQuery>
#include <QString>
#include <optional>
#include <vector>

#include "server/store/database.h"

// A score report as the game sends it, already checked.
struct Report {
  qint64 total = 0;
  QString installId;
  QString name;
  QString memberNumber;
};

// Provisional: recorded, not ranked until a later report is within a jump of the one before it.
enum class ReportOutcome { Recorded, Provisional, Flagged, TooSoon };

struct Announcement {
  qint64 id = 0;
  QString text;
  qint64 createdMs = 0;
};

// An installation's place on the leaderboard.
struct Standing {
  int rank = 0;  // 0: not ranked (flagged or provisional)
  bool provisional = false;
  QString installId;
  QString memberNumber;
  QString name;
  qint64 total = 0;
  qint64 best = 0;
  qint64 reports = 0;
  qint64 lastMs = 0;
};

struct ReportLine {
  qint64 total = 0;
  qint64 receivedMs = 0;
  bool flagged = false;
};

// One hand at a friends' table, as the score page lists it.
struct TableHandLine {
  QString code;
  int hand = 0;
  qint64 points = 0;
  qint64 total = 0;
  qint64 playedMs = 0;
};

struct MemberDetails {
  QString number;  // empty: give this installation its number
  QString installId;
  QString name;
  QString address;
  QString phone;
};

enum class SignUpOutcome { Registered, Updated, OtherInstallation };
struct SignUpResult {
  SignUpOutcome outcome;
  QString number;
};

// Everything the server keeps, over one database connection. Times are milliseconds since the
// epoch, given by the caller, so the rules about time can be tested without waiting.
class Store {
 public:
  explicit Store(Database& db);

  ReportOutcome recordReport(const Report& report, qint64 nowMs);
  std::vector<Standing> leaderboard(int limit);
  std::optional<Standing> standing(const QString& installId);
  std::optional<Standing> standingOfMember(const QString& memberNumber);
  std::vector<ReportLine> recentReports(const QString& installId, int limit);

  qint64 addAnnouncement(const QString& text, qint64 nowMs);
  std::vector<Announcement> announcements();
  std::optional<Announcement> latestAnnouncement();
  bool removeAnnouncement(qint64 id);

  SignUpResult signUp(const MemberDetails& member, qint64 nowMs);
  std::optional<MemberDetails> member(const QString& number);
  bool forgetMember(const QString& number);
  // The number when the installation registered it, else empty: a member number is public in
  // the score page's address, the installation's id only the game and this server know.
  QString creditedMemberNumber(const QString& installId, const QString& number);

  // A hand at a table of this server, recorded for the installation and member who played it.
  void recordTableHand(const QString& installId, const QString& memberNumber, const QString& name,
                       const TableHandLine& line);
  // The latest first: the installation's, else the member number's.
  std::vector<TableHandLine> recentTableHands(const QString& installId, const QString& memberNumber, int limit);

  // Why a write would not last, by a write that is committed like any other; nothing when writes work.
  std::optional<QString> writeProblem(qint64 nowMs);

  // Work from here to commitHeld() is committed in one transaction, so a burst of reports costs
  // one commit. The server holds its replies until then: no reply tells of a report that a crash
  // could still lose. Each piece of work that fails is undone alone; commitHeld() is false, and
  // all of it undone, when the transaction itself failed.
  void holdCommits();
  bool commitHeld();

 private:
  template <typename Work>
  auto inTransaction(Work work);
  template <typename Work>
  auto inHeldTransaction(Work work);
  void logFailure(const StoreError& error);
  std::optional<Standing> standingWhere(const QString& condition, const QString& value);
  QString freeMemberNumber();

  Database& db_;
  bool held_ = false;
  bool heldFailed_ = false;
  qint64 lastFailureLoggedMs_ = 0;
};

template <typename Work>
auto Store::inHeldTransaction(Work work) {
  if (heldFailed_) throw StoreError("the transaction of this turn failed");
  try {
    auto result = work();
    db_.keepWorkSinceSavepoint();
    return result;
  } catch (...) {
    if (!db_.rollbackToSavepoint()) heldFailed_ = true;
    throw;
  }
}

template <typename Work>
auto Store::inTransaction(Work work) {
  if (held_) return inHeldTransaction(work);
  db_.begin();
  try {
    auto result = work();
    db_.commit();
    return result;
  } catch (const StoreError& e) {
    db_.rollback();
    logFailure(e);
    throw;
  } catch (...) {
    db_.rollback();
    throw;
  }
}

// The most one game can move a total: a self-drawn win with four kongs pays 18 x 50, a sliding
// puzzle solved exactly and fast 300 + 900. A report moving further per 30 seconds is flagged.
inline constexpr qint64 kMostOneGamePays = 1200;
inline constexpr qint64 kReportIntervalMs = 30'000;
inline constexpr qint64 kShortestReportGapMs = 10'000;
