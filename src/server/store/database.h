#pragma once
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QString>
#include <QVariantList>
#include <map>
#include <optional>
#include <stdexcept>
#include <variant>

enum class Dialect { Sqlite, Postgres };

// Where the data lives: "sqlite:PATH" or "postgresql://USER[:PASSWORD]@HOST[:PORT]/NAME[?OPTIONS]".
struct DatabaseTarget {
  Dialect dialect = Dialect::Sqlite;
  QString sqlitePath;
  QString host;
  int port = 5432;
  QString user;
  QString password;
  QString name;
  QString options;  // libpq options from the query: sslmode, connect_timeout, application_name

  QString describe() const;  // for the log: never the password
};

std::variant<DatabaseTarget, QString> ParseDatabaseUrl(const QString& url);

// A failed statement or connection; the server answers 503 and goes on.
struct StoreError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// One open connection with its schema brought up to date. A connection the database dropped (a
// restart, a network cut) is opened again by the next transaction or read outside one.
class Database {
 public:
  explicit Database(const DatabaseTarget& target);  // throws StoreError
  ~Database();
  Database(const Database&) = delete;
  Database& operator=(const Database&) = delete;

  Dialect dialect() const { return dialect_; }
  QSqlQuery prepare(const QString& sql);  // throws StoreError
  // Prepared once per connection, for the statements every request runs.
  QSqlQuery& prepared(const QString& sql);  // throws StoreError
  void execute(const QString& sql);       // a statement without values; throws StoreError
  void begin();
  void commit();
  void rollback();
  // Work inside a transaction that may fail alone: undone to the savepoint, the rest kept. The
  // savepoint stays set: keeping the work sets it again behind it.
  void savepoint();
  void keepWorkSinceSavepoint();
  bool rollbackToSavepoint();  // false: the transaction itself is lost
  int schemaVersion();
  // What keeps writes from lasting though they succeed: a database file removed under the server.
  std::optional<QString> fileProblem() const;

 private:
  void open();
  void reopen();
  void migrate();
  bool reconnected();
  template <typename Step>
  auto reconnectingOnce(Step step);

  DatabaseTarget target_;
  QString connectionName_;
  Dialect dialect_;
  QSqlDatabase db_;
  bool inTransaction_ = false;
  std::map<QString, QSqlQuery> prepared_;
};

// Runs a prepared query with the values bound so far, or with these values for its
// placeholders in order; throws StoreError when it fails.
void Run(QSqlQuery& query);
void Run(QSqlQuery& query, const QVariantList& values);
