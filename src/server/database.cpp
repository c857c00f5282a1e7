/*
 * Opens one named Qt connection to SQLite or PostgreSQL and brings its schema up to date before
 * the constructor returns. Queries and transactions then run on that connection, and callers end
 * each begin with commit or rollback. Database errors become StoreError, except in rollback, which
 * ignores them.
 */
#include "server/database.h"

#include <QSqlError>
#include <QVariant>
#include <atomic>

#include "server/schema.h"

namespace {
// Any number: it only keeps two servers from migrating the same PostgreSQL database at once.
constexpr int kMigrationLock = 26026;

// Qt finds connections by name process-wide, and adding a name again replaces the first, so each
// gets a new number.
QString NextConnectionName() {
  static std::atomic<int> count{0};
  return QString("majiang-server-%1").arg(++count);
}

[[noreturn]] void Fail(const QString& what, const QSqlError& error) {
  throw StoreError((what + ": " + error.text()).toStdString());
}

QSqlDatabase Connect(const DatabaseTarget& t, const QString& name) {
  QSqlDatabase db = QSqlDatabase::addDatabase(t.dialect == Dialect::Sqlite ? "QSQLITE" : "QPSQL", name);
  if (t.dialect == Dialect::Sqlite) {
    db.setDatabaseName(t.sqlitePath);
    // Another process (the announce command, a second server) may hold the write lock a moment.
    db.setConnectOptions("QSQLITE_BUSY_TIMEOUT=5000");
  } else {
    db.setHostName(t.host);
    db.setPort(t.port);
    db.setUserName(t.user);
    db.setPassword(t.password);
    db.setDatabaseName(t.name);
    db.setConnectOptions(t.options);
  }
  if (!db.open()) Fail("cannot open " + t.describe(), db.lastError());
  return db;
}

void Execute(QSqlDatabase& db, const QString& sql) {
  QSqlQuery query(db);
  if (!query.exec(sql)) Fail(sql.left(60), query.lastError());
}
}  // namespace

void Run(QSqlQuery& query) {
  if (!query.exec()) Fail(query.lastQuery().left(60), query.lastError());
}

void Run(QSqlQuery& query, const QVariantList& values) {
  for (int i = 0; i < values.size(); ++i) query.bindValue(i, values[i]);
  Run(query);
}

Database::Database(const DatabaseTarget& target) : connectionName_(NextConnectionName()), dialect_(target.dialect) {
  db_ = Connect(target, connectionName_);
  if (dialect_ == Dialect::Sqlite) {
    // WAL: readers do not wait for the writer. NORMAL: a commit is in the log file before the
    // reply goes out, so a killed server loses nothing it acknowledged.
    Execute(db_, "PRAGMA journal_mode=WAL");
    Execute(db_, "PRAGMA synchronous=NORMAL");
  }
  migrate();
}

Database::~Database() {
  db_.close();
  // The handle is dropped first because removeDatabase expects no copy of the connection in use.
  db_ = QSqlDatabase();
  QSqlDatabase::removeDatabase(connectionName_);
}

QSqlQuery Database::prepare(const QString& sql) {
  QSqlQuery query(db_);
  if (!query.prepare(sql)) Fail(sql.left(60), query.lastError());
  return query;
}

// IMMEDIATE takes SQLite's write lock at the start, so any wait for it falls here and not midway.
void Database::begin() { Execute(db_, dialect_ == Dialect::Sqlite ? "BEGIN IMMEDIATE" : "BEGIN"); }
void Database::commit() { Execute(db_, "COMMIT"); }

// Does not throw on a failed ROLLBACK, so migrate can rethrow the error that led here.
void Database::rollback() {
  QSqlQuery query(db_);
  query.exec("ROLLBACK");
}

int Database::schemaVersion() {
  QSqlQuery query(db_);
  if (!query.exec("SELECT max(version) FROM schema_version")) Fail("schema version", query.lastError());
  // On an empty table max still returns one row, holding NULL, which toInt reads as 0.
  return query.next() ? query.value(0).toInt() : 0;
}

void Database::migrate() {
  const QList<QStringList> steps = SchemaSteps(dialect_);
  begin();
  try {
    // Held until the transaction ends and taken before the version is read, so a second server
    // waits, then sees the finished steps.
    if (dialect_ == Dialect::Postgres) Execute(db_, QString("SELECT pg_advisory_xact_lock(%1)").arg(kMigrationLock));
    Execute(db_, "CREATE TABLE IF NOT EXISTS schema_version (version INTEGER NOT NULL)");
    const int version = schemaVersion();
    if (version > steps.size()) throw StoreError("the database was made by a newer majiang-server");
    // At version 2 of 4, steps[2] and steps[3] run and record 3 and 4. Position gives the version,
    // so new steps go last.
    for (int v = version; v < steps.size(); ++v) {
      for (const QString& sql : steps[v]) Execute(db_, sql);
      Execute(db_, QString("INSERT INTO schema_version (version) VALUES (%1)").arg(v + 1));
    }
    commit();
  } catch (...) {
    rollback();
    throw;
  }
}
