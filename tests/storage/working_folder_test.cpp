#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace {

namespace fs = std::filesystem;

// The game reads and writes "majiang.ini" in the working folder. A folder shared between tests
// made results depend on their order: one test's save was the next test's start-up file.
class WorkingFolder : public ::testing::TestWithParam<int> {};

TEST_P(WorkingFolder, EveryTestStartsInAnEmptyFolderOfItsOwn) {
  EXPECT_TRUE(fs::is_empty(fs::current_path())) << fs::current_path();
  std::ofstream("majiang.ini") << "left by test " << GetParam() << "\r\n";
}

INSTANTIATE_TEST_SUITE_P(TwoTestsWritingTheScoreFile, WorkingFolder, ::testing::Values(1, 2));

}  // namespace
