#pragma once
#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <memory>
#include <string>

#include "server/store/database.h"
#include "server/store/store.h"

enum class Backend { Sqlite, Postgres };

// A fresh, empty database of the backend the test runs on: a file in a temporary folder, or a
// database of its own in the cluster the test run started (tests/server/postgres_cluster.sh).
class FreshDatabase {
 public:
  explicit FreshDatabase(Backend backend);
  ~FreshDatabase();

  bool available() const { return available_; }
  const DatabaseTarget& target() const { return target_; }
  std::string url() const;

 private:
  Backend backend_;
  QTemporaryDir folder_;
  DatabaseTarget target_;
  bool available_ = false;
};

// Each test of a suite built on it runs once on SQLite and once on PostgreSQL.
class BackendTest : public ::testing::TestWithParam<Backend> {
 protected:
  void SetUp() override;
  void TearDown() override;
  // Closes the store and its connection and opens them again, as a restarted server would.
  void reopen();

  std::unique_ptr<FreshDatabase> fresh;
  std::unique_ptr<Database> db;
  std::unique_ptr<Store> store;
};

std::string BackendName(const ::testing::TestParamInfo<Backend>& info);

#define INSTANTIATE_ON_BOTH_BACKENDS(Suite) \
  INSTANTIATE_TEST_SUITE_P(Backends, Suite, ::testing::Values(Backend::Sqlite, Backend::Postgres), BackendName)
