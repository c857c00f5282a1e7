#include "server/store.h"

#include <QVariant>

Store::Store(Database& db)
    : db_(db),
      // The update's right-hand sides see the row as it was: the jump is measured from the last
      // recorded total. A flag stays: a total once jumped is never ranked again.
      upsertPlayer_(db.prepare(
          "INSERT INTO players (install_id, member_number, name, total, best, reports, first_ms, last_ms, flagged)"
          " VALUES (?, ?, ?, ?, ?, 1, ?, ?, 0)"
          " ON CONFLICT (install_id) DO UPDATE SET member_number = excluded.member_number, name = excluded.name,"
          " flagged = CASE WHEN abs(excluded.total - players.total) >"
          "   ? * (1 + (excluded.last_ms - players.last_ms) / ?) THEN 1 ELSE players.flagged END,"
          " total = excluded.total,"
          " best = CASE WHEN excluded.total > players.best THEN excluded.total ELSE players.best END,"
          " reports = players.reports + 1, last_ms = excluded.last_ms"
          " WHERE players.last_ms <= excluded.last_ms - ?"
          " RETURNING flagged")),
      insertReport_(db.prepare(
          "INSERT INTO reports (install_id, member_number, name, total, received_ms, flagged)"
          " VALUES (?, ?, ?, ?, ?, ?)")) {}

ReportOutcome Store::recordReport(const Report& r, qint64 nowMs) {
  return inTransaction([&] {
    Run(upsertPlayer_, {r.installId, r.memberNumber, r.name, r.total, r.total, nowMs, nowMs,
                                 kMostOneGamePays, kReportIntervalMs, kShortestReportGapMs});
    if (!upsertPlayer_.next()) return ReportOutcome::TooSoon;
    const bool flagged = upsertPlayer_.value(0).toInt() != 0;
    upsertPlayer_.finish();
    Run(insertReport_, {r.installId, r.memberNumber, r.name, r.total, nowMs, flagged ? 1 : 0});
    return flagged ? ReportOutcome::Flagged : ReportOutcome::Recorded;
  });
}

void Store::holdCommits() {
  if (held_) return;
  db_.begin();
  held_ = true;
  heldFailed_ = false;
}

bool Store::commitHeld() {
  if (!held_) return true;
  held_ = false;
  if (!heldFailed_) {
    try {
      db_.commit();
      return true;
    } catch (const StoreError&) {
    }
  }
  db_.rollback();
  return false;
}

bool Store::healthy() {
  try {
    QSqlQuery query = db_.prepare("SELECT 1");
    Run(query);
    return query.next();
  } catch (const StoreError&) {
    return false;
  }
}
