#include "storage/atomic_file.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>

#include "storage/score_file_fixture.h"

namespace {

namespace fs = std::filesystem;

mode_t ModeOf(const char* path) {
  struct stat st {};
  EXPECT_EQ(::stat(path, &st), 0);
  return st.st_mode & 07777;
}

int EntriesIn(const fs::path& folder) {
  return static_cast<int>(std::distance(fs::directory_iterator(folder), {}));
}

class AtomicFileTest : public ::testing::Test {
 protected:
  TempWorkDir dir;
};

// mkstemp makes its file private; a replacement must not take the old file's permissions away.
TEST_F(AtomicFileTest, ReplacementKeepsContentWholeAndTheOldPermissions) {
  WriteBytes("a.ini", "old");
  ASSERT_EQ(::chmod("a.ini", 0640), 0);
  ASSERT_TRUE(WriteFileAtomically("a.ini", std::string("new\0bytes", 9)));
  EXPECT_EQ(ReadBytes("a.ini"), std::string("new\0bytes", 9));
  EXPECT_EQ(ModeOf("a.ini"), 0640U);
  EXPECT_EQ(EntriesIn("."), 1);
}

TEST_F(AtomicFileTest, NewFileIsReadableByOthers) {
  ASSERT_TRUE(WriteFileAtomically("b.ini", ""));
  EXPECT_EQ(ReadBytes("b.ini"), "");
  EXPECT_EQ(ModeOf("b.ini"), 0644U);
}

TEST_F(AtomicFileTest, WorksInAnotherFolderAndFailsCleanlyWhenTheFolderIsMissing) {
  fs::create_directory("sub");
  EXPECT_TRUE(WriteFileAtomically("sub/c.ini", "x"));
  EXPECT_EQ(ReadBytes("sub/c.ini"), "x");
  EXPECT_FALSE(WriteFileAtomically("missing/c.ini", "x"));
  EXPECT_EQ(EntriesIn("."), 1);
}

TEST_F(AtomicFileTest, SweepRemovesOnlyTemporariesOfThatFile) {
  fs::create_directory("sub");
  WriteBytes("sub/c.ini.tmp-Ab12Cd", "left by a crash");
  WriteBytes("sub/c.ini.tmp-Ab12C", "other name");
  WriteBytes("sub/c.ini", "kept");
  fs::create_directory("sub/c.ini.tmp-dirdir");
  SweepStaleTemporaries("sub/c.ini");
  EXPECT_FALSE(fs::exists("sub/c.ini.tmp-Ab12Cd"));
  EXPECT_TRUE(fs::exists("sub/c.ini.tmp-Ab12C"));
  EXPECT_TRUE(fs::exists("sub/c.ini.tmp-dirdir"));
  EXPECT_EQ(ReadBytes("sub/c.ini"), "kept");
  SweepStaleTemporaries("missing/c.ini");  // an unreadable folder is no failure
}

}  // namespace
