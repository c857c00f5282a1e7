#include <QVariant>

#include "server/store/store.h"

namespace {
const QString kStandingColumns =
    "install_id, member_number, name, total, best, reports, last_ms, flagged, provisional,"
    " (SELECT count(*) FROM players AS better WHERE better.flagged = 0 AND better.provisional = 0"
    "  AND better.total > players.total) AS ahead";

Standing ReadStanding(const QSqlQuery& q) {
  Standing s;
  s.installId = q.value(0).toString();
  s.memberNumber = q.value(1).toString();
  s.name = q.value(2).toString();
  s.total = q.value(3).toLongLong();
  s.best = q.value(4).toLongLong();
  s.reports = q.value(5).toLongLong();
  s.lastMs = q.value(6).toLongLong();
  // Equal totals share a rank: the players ahead plus one.
  s.provisional = q.value(8).toInt() != 0;
  s.rank = q.value(7).toInt() != 0 || s.provisional ? 0 : q.value(9).toInt() + 1;
  return s;
}
}  // namespace

std::vector<Standing> Store::leaderboard(int limit) {
  QSqlQuery q = db_.prepare("SELECT " + kStandingColumns +
                            " FROM players WHERE flagged = 0 AND provisional = 0 ORDER BY total DESC, last_ms ASC LIMIT ?");
  q.bindValue(0, limit);
  Run(q);
  std::vector<Standing> rows;
  while (q.next()) rows.push_back(ReadStanding(q));
  return rows;
}

std::optional<Standing> Store::standingWhere(const QString& condition, const QString& value) {
  QSqlQuery q = db_.prepare("SELECT " + kStandingColumns + " FROM players WHERE " + condition +
                            " ORDER BY last_ms DESC LIMIT 1");
  q.bindValue(0, value);
  Run(q);
  if (!q.next()) return std::nullopt;
  return ReadStanding(q);
}

std::optional<Standing> Store::standing(const QString& installId) { return standingWhere("install_id = ?", installId); }

std::optional<Standing> Store::standingOfMember(const QString& memberNumber) {
  if (memberNumber.isEmpty()) return std::nullopt;
  return standingWhere("member_number = ?", memberNumber);
}

std::vector<ReportLine> Store::recentReports(const QString& installId, int limit) {
  QSqlQuery q = db_.prepare(
      "SELECT total, received_ms, flagged FROM reports WHERE install_id = ? ORDER BY received_ms DESC, id DESC LIMIT ?");
  q.bindValue(0, installId);
  q.bindValue(1, limit);
  Run(q);
  std::vector<ReportLine> lines;
  while (q.next()) lines.push_back({q.value(0).toLongLong(), q.value(1).toLongLong(), q.value(2).toInt() != 0});
  return lines;
}
