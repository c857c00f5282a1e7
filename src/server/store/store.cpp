#include "server/store/store.h"

#include <QDateTime>
#include <QVariant>
#include <cstdio>

namespace {
// Whether a report moves the total further than the games since the last one can pay.
const QString kJumped = " abs(excluded.total - players.total) > ? * (1 + (excluded.last_ms - players.last_ms) / ?) ";

// The update's right-hand sides see the row as it was: the jump is measured from the last
// recorded total. A first total is provisional: anything may stand before it, so a jump from it
// only keeps it provisional, and the first report within reach of the one before ends that. A
// flag stays: a total once jumped after that is never ranked again.
const QString kUpsertPlayer =
    "INSERT INTO players (install_id, member_number, name, total, best, reports, first_ms, last_ms, flagged, provisional)"
    " VALUES (?, ?, ?, ?, ?, 1, ?, ?, 0, 1)"
    " ON CONFLICT (install_id) DO UPDATE SET member_number = excluded.member_number, name = excluded.name,"
    " flagged = CASE WHEN players.provisional = 0 AND" + kJumped + "THEN 1 ELSE players.flagged END,"
    " provisional = CASE WHEN" + kJumped + "THEN players.provisional ELSE 0 END,"
    " total = excluded.total,"
    " best = CASE WHEN excluded.total > players.best THEN excluded.total ELSE players.best END,"
    " reports = players.reports + 1, last_ms = excluded.last_ms"
    " WHERE players.last_ms <= excluded.last_ms - ?"
    " RETURNING flagged, provisional";
const QString kInsertReport =
    "INSERT INTO reports (install_id, member_number, name, total, received_ms, flagged) VALUES (?, ?, ?, ?, ?, ?)";
}  // namespace

Store::Store(Database& db) : db_(db) {}

ReportOutcome Store::recordReport(const Report& r, qint64 nowMs) {
  return inTransaction([&] {
    QSqlQuery& upsertPlayer = db_.prepared(kUpsertPlayer);
    const QString number = creditedMemberNumber(r.installId, r.memberNumber);
    Run(upsertPlayer, {r.installId, number, r.name, r.total, r.total, nowMs, nowMs, kMostOneGamePays, kReportIntervalMs,
                       kMostOneGamePays, kReportIntervalMs, kShortestReportGapMs});
    if (!upsertPlayer.next()) return ReportOutcome::TooSoon;
    const bool flagged = upsertPlayer.value(0).toInt() != 0;
    const bool provisional = upsertPlayer.value(1).toInt() != 0;
    upsertPlayer.finish();
    Run(db_.prepared(kInsertReport), {r.installId, number, r.name, r.total, nowMs, flagged ? 1 : 0});
    if (flagged) return ReportOutcome::Flagged;
    return provisional ? ReportOutcome::Provisional : ReportOutcome::Recorded;
  });
}

void Store::holdCommits() {
  if (held_) return;
  db_.begin();
  held_ = true;
  heldFailed_ = false;
  try {
    db_.savepoint();
  } catch (const StoreError&) {
    heldFailed_ = true;
  }
}

bool Store::commitHeld() {
  if (!held_) return true;
  held_ = false;
  if (!heldFailed_) {
    try {
      db_.commit();
      return true;
    } catch (const StoreError& e) {
      logFailure(e);
    }
  }
  db_.rollback();
  return false;
}

std::optional<QString> Store::writeProblem(qint64 nowMs) {
  if (const auto problem = db_.fileProblem()) return problem;
  try {
    inTransaction([&] {
      QSqlQuery q = db_.prepare("UPDATE health_probe SET probed_ms = ? WHERE id = 1");
      Run(q, {nowMs});
      return 0;
    });
    return std::nullopt;
  } catch (const StoreError& e) {
    return QString("database writes fail: ") + e.what();
  }
}

// Once a second at most: a database that is away fails every request.
void Store::logFailure(const StoreError& error) {
  const qint64 now = QDateTime::currentMSecsSinceEpoch();
  if (now - lastFailureLoggedMs_ < 1000 && now >= lastFailureLoggedMs_) return;
  lastFailureLoggedMs_ = now;
  std::fprintf(stderr, "majiang-server: a database write failed: %s\n", error.what());
}
