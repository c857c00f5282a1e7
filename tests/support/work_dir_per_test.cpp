#include <gtest/gtest.h>

#include <memory>

#include "support/temp_work_dir.h"

namespace {
// Every test runs in a working folder of its own, removed when it ends, so no test can forget:
// the game saves "majiang.ini" into the working folder from several handlers, and start-up
// reads and sweeps it.
class WorkDirPerTest final : public ::testing::EmptyTestEventListener {
 public:
  void OnTestStart(const ::testing::TestInfo&) override { folder_ = std::make_unique<TempWorkDir>(); }
  void OnTestEnd(const ::testing::TestInfo&) override { folder_.reset(); }

 private:
  std::unique_ptr<TempWorkDir> folder_;
};

[[maybe_unused]] const bool kWorkDirPerTest = [] {
  ::testing::UnitTest::GetInstance()->listeners().Append(new WorkDirPerTest);
  return true;
}();
}  // namespace
