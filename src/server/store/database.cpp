#include "server/store/database.h"

#include <QFileInfo>
#include <QSqlError>
#include <QVariant>
#include <atomic>

#include "server/store/schema.h"

namespace {
// Any number: it only keeps two servers from migrating the same PostgreSQL database at once.
constexpr int kMigrationLock = 26026;

QString NextConnectionName() {
  static std::atomic<int> count{0};
  return QString("majiang-server-%1").arg(++count);
}

// Only the first line of the database's words: the lines after it may quote the row, which can
// hold a player's name.
[[noreturn]] void Fail(const QString& what, const QSqlError& error) {
  const QString reason = QStringList{error.databaseText().section('\n', 0, 0).trimmed(), error.driverText()}.join(' ');
  throw StoreError((what + ": " + reason.trimmed()).toStdString());
}

QSqlDatabase Configure(const DatabaseTarget& t, const QString& name) {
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

// An absent text (a field older games leave out) would be bound as NULL, which every text column
// refuses: it is kept as an empty one.
void Run(QSqlQuery& query, const QVariantList& values) {
  for (int i = 0; i < values.size(); ++i) {
    const QVariant& v = values[i];
    const bool absentText = v.typeId() == QMetaType::QString && v.toString().isNull();
    query.bindValue(i, absentText ? QVariant(QString("")) : v);
  }
  Run(query);
}

Database::Database(const DatabaseTarget& target)
    : target_(target), connectionName_(NextConnectionName()), dialect_(target.dialect) {
  db_ = Configure(target, connectionName_);
  open();
  migrate();
}

void Database::open() {
  if (!db_.open()) Fail("cannot open " + target_.describe(), db_.lastError());
  if (dialect_ == Dialect::Sqlite) {
    // WAL: readers do not wait for the writer. NORMAL: a commit is in the log file before the
    // reply goes out, so a killed server loses nothing it acknowledged.
    Execute(db_, "PRAGMA journal_mode=WAL");
    Execute(db_, "PRAGMA synchronous=NORMAL");
  }
}

// The statements prepared on the old connection are dropped there, not on the new one.
void Database::reopen() {
  prepared_.clear();
  db_.close();
  open();
}

bool Database::reconnected() {
  if (db_.isOpen() && QSqlQuery(db_).exec("SELECT 1")) return false;
  reopen();
  return true;
}

// Safe only where nothing of a transaction is lost with the connection: before it begins.
template <typename Step>
auto Database::reconnectingOnce(Step step) {
  if (!inTransaction_ && !db_.isOpen()) reopen();
  try {
    return step();
  } catch (const StoreError&) {
    if (inTransaction_ || !reconnected()) throw;
    return step();
  }
}

Database::~Database() {
  prepared_.clear();
  db_.close();
  db_ = QSqlDatabase();
  QSqlDatabase::removeDatabase(connectionName_);
}

QSqlQuery Database::prepare(const QString& sql) {
  return reconnectingOnce([&] {
    QSqlQuery query(db_);
    if (!query.prepare(sql)) Fail(sql.left(60), query.lastError());
    return query;
  });
}

QSqlQuery& Database::prepared(const QString& sql) {
  auto found = prepared_.find(sql);
  if (found == prepared_.end()) found = prepared_.emplace(sql, prepare(sql)).first;
  return found->second;
}

void Database::execute(const QString& sql) { Execute(db_, sql); }

void Database::begin() {
  reconnectingOnce([&] { Execute(db_, dialect_ == Dialect::Sqlite ? "BEGIN IMMEDIATE" : "BEGIN"); });
  inTransaction_ = true;
}

void Database::commit() {
  Execute(db_, "COMMIT");
  inTransaction_ = false;
}

void Database::rollback() {
  QSqlQuery query(db_);
  query.exec("ROLLBACK");
  inTransaction_ = false;
}

void Database::savepoint() { Execute(db_, "SAVEPOINT work"); }

// One round trip on PostgreSQL, which takes two statements in one text; SQLite runs only the first.
void Database::keepWorkSinceSavepoint() {
  if (dialect_ == Dialect::Postgres) return Execute(db_, "RELEASE SAVEPOINT work; SAVEPOINT work");
  Execute(db_, "RELEASE SAVEPOINT work");
  savepoint();
}
bool Database::rollbackToSavepoint() { return QSqlQuery(db_).exec("ROLLBACK TO SAVEPOINT work"); }

std::optional<QString> Database::fileProblem() const {
  if (dialect_ == Dialect::Sqlite && !QFileInfo::exists(target_.sqlitePath)) return QString("the database file is gone");
  return std::nullopt;
}

int Database::schemaVersion() {
  QSqlQuery query(db_);
  if (!query.exec("SELECT max(version) FROM schema_version")) Fail("schema version", query.lastError());
  return query.next() ? query.value(0).toInt() : 0;
}

void Database::migrate() {
  const QList<QStringList> steps = SchemaSteps(dialect_);
  begin();
  try {
    if (dialect_ == Dialect::Postgres) Execute(db_, QString("SELECT pg_advisory_xact_lock(%1)").arg(kMigrationLock));
    Execute(db_, "CREATE TABLE IF NOT EXISTS schema_version (version INTEGER NOT NULL)");
    const int version = schemaVersion();
    if (version > steps.size()) throw StoreError("the database was made by a newer majiang-server");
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
