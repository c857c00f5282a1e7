#include <QUrl>
#include <QUrlQuery>

#include "server/store/database.h"

namespace {
const QStringList kPostgresOptions = {"sslmode", "connect_timeout", "application_name", "sslrootcert"};

std::variant<DatabaseTarget, QString> ParsePostgres(const QString& url) {
  const QUrl parsed(url, QUrl::StrictMode);
  if (!parsed.isValid() || parsed.path().size() < 2) return QString("a PostgreSQL address needs a database name");
  DatabaseTarget t;
  t.dialect = Dialect::Postgres;
  t.host = parsed.host();
  t.port = parsed.port(5432);
  t.user = parsed.userName(QUrl::FullyDecoded);
  t.password = parsed.password(QUrl::FullyDecoded);
  t.name = parsed.path(QUrl::FullyDecoded).mid(1);
  QStringList options;
  for (const auto& [key, value] : QUrlQuery(parsed).queryItems(QUrl::FullyDecoded)) {
    if (!kPostgresOptions.contains(key)) return "unknown PostgreSQL option: " + key;
    // The option string is split on ";" and "=": neither may come from a value.
    if (value.contains(';') || value.contains('=')) return "bad value for " + key;
    options << key + "=" + value;
  }
  t.options = options.join(';');
  return t;
}
}  // namespace

std::variant<DatabaseTarget, QString> ParseDatabaseUrl(const QString& url) {
  if (url.startsWith("sqlite:")) {
    DatabaseTarget t;
    t.sqlitePath = url.mid(7);
    if (t.sqlitePath.isEmpty()) return QString("sqlite: needs a file name");
    return t;
  }
  if (url.startsWith("postgresql://") || url.startsWith("postgres://")) return ParsePostgres(url);
  return QString("--db takes sqlite:PATH or postgresql://USER@HOST:PORT/NAME");
}

QString DatabaseTarget::describe() const {
  if (dialect == Dialect::Sqlite) return "sqlite:" + sqlitePath;
  return QString("postgresql://%1@%2:%3/%4").arg(user, host.isEmpty() ? "(local socket)" : host).arg(port).arg(name);
}
