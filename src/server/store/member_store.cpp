#include <QRandomGenerator>
#include <QVariant>

#include "server/store/store.h"

namespace {
// Eight digits, not counted up, so a number says nothing about how many members there are.
QString RandomMemberNumber() {
  return QString::number(QRandomGenerator::system()->bounded(10'000'000, 100'000'000));
}
}  // namespace

QString Store::freeMemberNumber() {
  for (;;) {
    const QString number = RandomMemberNumber();
    if (!member(number)) return number;
  }
}

std::optional<MemberDetails> Store::member(const QString& number) {
  QSqlQuery q = db_.prepare("SELECT number, install_id, name, address, phone FROM members WHERE number = ?");
  q.bindValue(0, number);
  Run(q);
  if (!q.next()) return std::nullopt;
  return MemberDetails{q.value(0).toString(), q.value(1).toString(), q.value(2).toString(), q.value(3).toString(),
                       q.value(4).toString()};
}

QString Store::creditedMemberNumber(const QString& installId, const QString& number) {
  if (number.isEmpty()) return number;
  const auto registered = member(number);
  return registered && registered->installId == installId ? number : QString("");
}

// The game sends no password: the installation that registered a number is the only one that
// may change its details. An empty or unknown number gets the installation's own number, or a
// new one.
SignUpResult Store::signUp(const MemberDetails& m, qint64 nowMs) {
  return inTransaction([&] {
    std::optional<MemberDetails> existing = m.number.isEmpty() ? std::nullopt : member(m.number);
    if (existing && existing->installId != m.installId) return SignUpResult{SignUpOutcome::OtherInstallation, m.number};
    if (!existing) {
      QSqlQuery own = db_.prepare("SELECT number FROM members WHERE install_id = ? ORDER BY created_ms LIMIT 1");
      own.bindValue(0, m.installId);
      Run(own);
      if (own.next()) existing = member(own.value(0).toString());
    }
    if (existing) {
      QSqlQuery q = db_.prepare("UPDATE members SET name = ?, address = ?, phone = ?, updated_ms = ? WHERE number = ?");
      Run(q, {m.name, m.address, m.phone, nowMs, existing->number});
      return SignUpResult{SignUpOutcome::Updated, existing->number};
    }
    const QString number = freeMemberNumber();
    QSqlQuery q = db_.prepare(
        "INSERT INTO members (number, install_id, name, address, phone, created_ms, updated_ms)"
        " VALUES (?, ?, ?, ?, ?, ?, ?)");
    Run(q, {number, m.installId, m.name, m.address, m.phone, nowMs, nowMs});
    return SignUpResult{SignUpOutcome::Registered, number};
  });
}

// Forgetting a member removes the details and the name shown beside the number's scores.
bool Store::forgetMember(const QString& number) {
  return inTransaction([&] {
    QSqlQuery q = db_.prepare("DELETE FROM members WHERE number = ?");
    q.bindValue(0, number);
    Run(q);
    const bool found = q.numRowsAffected() > 0;
    for (const char* table : {"players", "reports"}) {
      QSqlQuery names = db_.prepare(QString("UPDATE %1 SET name = '', member_number = '' WHERE member_number = ?").arg(table));
      names.bindValue(0, number);
      Run(names);
    }
    return found;
  });
}
