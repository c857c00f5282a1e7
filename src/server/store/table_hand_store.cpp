/*
 * Writes hands to table_hands and reads them back newest first, by installation or by member
 * number. The write goes through inTransaction, so it joins a held transaction when one is open.
 */
#include <QVariant>

#include "server/store/store.h"

void Store::recordTableHand(const QString& installId, const QString& memberNumber, const QString& name,
                            const TableHandLine& line) {
  inTransaction([&] {
    QSqlQuery q = db_.prepare(
        "INSERT INTO table_hands (install_id, member_number, name, table_code, hand_number, points, total, played_ms)"
        " VALUES (?, ?, ?, ?, ?, ?, ?, ?)");
    Run(q, {installId, memberNumber, name, line.code, line.hand, line.points, line.total, line.playedMs});
    // inTransaction keeps the work's result in a variable until the commit, so the lambda has to
    // return something.
    return 0;
  });
}

std::vector<TableHandLine> Store::recentTableHands(const QString& installId, const QString& memberNumber, int limit) {
  const bool byInstall = !installId.isEmpty();
  // An empty member number would match hands stored without one, whoever played them.
  if (!byInstall && memberNumber.isEmpty()) return {};
  // The id orders hands that share a played_ms.
  QSqlQuery q = db_.prepare(QString("SELECT table_code, hand_number, points, total, played_ms FROM table_hands WHERE %1 = ?"
                                    " ORDER BY played_ms DESC, id DESC LIMIT ?")
                                .arg(byInstall ? "install_id" : "member_number"));
  Run(q, {byInstall ? installId : memberNumber, limit});
  std::vector<TableHandLine> lines;
  while (q.next()) {
    lines.push_back({q.value(0).toString(), q.value(1).toInt(), q.value(2).toLongLong(), q.value(3).toLongLong(),
                     q.value(4).toLongLong()});
  }
  return lines;
}
