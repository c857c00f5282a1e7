#include <QVariant>

#include "server/store/store.h"

namespace {
Announcement ReadAnnouncement(const QSqlQuery& q) {
  return {q.value(0).toLongLong(), q.value(1).toString(), q.value(2).toLongLong()};
}
}  // namespace

qint64 Store::addAnnouncement(const QString& text, qint64 nowMs) {
  QSqlQuery q = db_.prepare("INSERT INTO announcements (text, created_ms) VALUES (?, ?) RETURNING id");
  q.bindValue(0, text);
  q.bindValue(1, nowMs);
  Run(q);
  return q.next() ? q.value(0).toLongLong() : 0;
}

std::vector<Announcement> Store::announcements() {
  QSqlQuery q = db_.prepare("SELECT id, text, created_ms FROM announcements ORDER BY id DESC");
  Run(q);
  std::vector<Announcement> all;
  while (q.next()) all.push_back(ReadAnnouncement(q));
  return all;
}

std::optional<Announcement> Store::latestAnnouncement() {
  QSqlQuery q = db_.prepare("SELECT id, text, created_ms FROM announcements ORDER BY id DESC LIMIT 1");
  Run(q);
  if (!q.next()) return std::nullopt;
  return ReadAnnouncement(q);
}

bool Store::removeAnnouncement(qint64 id) {
  QSqlQuery q = db_.prepare("DELETE FROM announcements WHERE id = ?");
  q.bindValue(0, id);
  Run(q);
  return q.numRowsAffected() > 0;
}
