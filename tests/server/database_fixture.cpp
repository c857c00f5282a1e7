/*
 * Gives each backend test an empty database of its own and opens a Database and a Store on it.
 * SQLite gets a file in the fixture's folder; PostgreSQL gets a newly created database, dropped
 * again by the destructor through an admin connection.
 */
#include "database_fixture.h"

#include <QFile>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QUuid>
#include <variant>

namespace {
// Written by the cluster's set-up test; absent when the tests run outside ctest.
QString PostgresAdminUrl() {
  QFile file(QString(MAJIANG_TEST_POSTGRES_POINTER) + "/url");
  if (!file.open(QIODevice::ReadOnly)) return {};
  return QString::fromUtf8(file.readAll()).trimmed();
}

// The inner block destroys the connection handle before removeDatabase runs, since Qt requires
// that no handle to a connection is left by then. A failure is recorded and also returned.
bool RunAsAdmin(const DatabaseTarget& admin, const QString& sql) {
  bool ok = false;
  {
    QSqlDatabase db = QSqlDatabase::addDatabase("QPSQL", "majiang-test-admin");
    db.setHostName(admin.host);
    db.setPort(admin.port);
    db.setUserName(admin.user);
    db.setDatabaseName(admin.name);
    if (db.open()) ok = QSqlQuery(db).exec(sql);
    if (!ok) ADD_FAILURE() << sql.toStdString() << ": " << db.lastError().text().toStdString();
  }
  QSqlDatabase::removeDatabase("majiang-test-admin");
  return ok;
}
}  // namespace

FreshDatabase::FreshDatabase(Backend backend) : backend_(backend) {
  if (backend == Backend::Sqlite) {
    target_.sqlitePath = folder_.filePath("scores.db");
    available_ = true;
    return;
  }
  const auto admin = ParseDatabaseUrl(PostgresAdminUrl());
  // Without a usable admin URL nothing is created, and SetUp then fails or skips.
  if (!std::holds_alternative<DatabaseTarget>(admin)) return;
  target_ = std::get<DatabaseTarget>(admin);
  // Id128 gives 32 lower-case hex digits without braces or hyphens, so the name needs no quoting
  // in SQL.
  const QString name = "majiang_" + QUuid::createUuid().toString(QUuid::Id128);
  available_ = RunAsAdmin(target_, "CREATE DATABASE " + name);
  target_.name = name;
}

FreshDatabase::~FreshDatabase() {
  if (backend_ != Backend::Postgres || !available_) return;
  DatabaseTarget admin = target_;
  // PostgreSQL cannot drop the database a session is connected to, so this connects to another
  // one; FORCE ends sessions still open on the target.
  admin.name = "postgres";
  RunAsAdmin(admin, "DROP DATABASE " + target_.name + " WITH (FORCE)");
}

std::string FreshDatabase::url() const {
  if (backend_ == Backend::Sqlite) return "sqlite:" + target_.sqlitePath.toStdString();
  return QString("postgresql://%1@%2:%3/%4").arg(target_.user, target_.host).arg(target_.port).arg(target_.name).toStdString();
}

void BackendTest::SetUp() {
  fresh = std::make_unique<FreshDatabase>(GetParam());
  if (!fresh->available()) {
    // Under ctest the cluster is started for the tests: its absence is a failure there.
    if (qEnvironmentVariableIsSet("MAJIANG_REQUIRE_POSTGRES")) FAIL() << "the PostgreSQL cluster did not start";
    GTEST_SKIP() << "no PostgreSQL cluster: run the tests through ctest, which starts one";
  }
  reopen();
}

// Goes from user to used: the store works on the database object, and dropping the database comes
// last.
void BackendTest::TearDown() {
  store.reset();
  db.reset();
  fresh.reset();
}

// Closes the old connection before opening the new one and keeps `fresh`, so stored data can be
// read back as after a restart.
void BackendTest::reopen() {
  store.reset();
  db.reset();
  db = std::make_unique<Database>(fresh->target());
  store = std::make_unique<Store>(*db);
}

std::string BackendName(const ::testing::TestParamInfo<Backend>& info) {
  return info.param == Backend::Sqlite ? "Sqlite" : "Postgres";
}
