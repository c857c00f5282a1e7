/*
 * Checks that the score file survives a save that is killed or runs out of disk space. The first
 * test forks a child that saves without end and reports each save through a pipe; the parent kills
 * it after a random number of reports and loads what is left. The second fills a small tmpfs and
 * saves into it. Both set every seat to one total, so a file mixed from two saves shows as seats
 * that disagree.
 */
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/mount.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <string>

#include "core/random.h"
#include "game/score_file.h"
#include "storage/score_file_fixture.h"

namespace {

namespace fs = std::filesystem;

class ScoreFileDurability : public ScoreFileTest {
 protected:
  void SetAllTotals(const std::string& total) { game.table.Totals.fill(std::stoll(total)); }
  // Every seat's total as loaded at the next start, or "" when they disagree.
  std::string LoadedTotal() {
    const auto totals = TotalsOf(*Reload());
    for (const std::string& total : totals) {
      if (total != totals[0]) return "";
    }
    return totals[0];
  }
  // Saves forever with rising totals, reporting each finished save with one byte.
  [[noreturn]] void SaveUntilKilled(int progressFd) {
    for (int k = 1;; ++k) {
      // Totals start at 10001, above the 9000 saved before, and closing alternates, so saves of
      // both lengths get interrupted.
      SetAllTotals(std::to_string(10000 + k));
      (void)Save(k % 2 == 0);
      // _exit skips the destructors and exit handlers that the child copied from the parent's
      // test.
      if (::write(progressFd, "x", 1) != 1) ::_exit(1);
    }
  }
};


TEST_F(ScoreFileDurability, SaveKilledAtARandomMomentLeavesTheOldOrANewCompleteFile) {
  // 9000 lies above the 8000 that an unreadable line loads as, so a later result of 9000 or more
  // means that every seat read back.
  SetAllTotals("9000");
  ASSERT_TRUE(Save());
  Pcg32Random moment(31);
  for (int round = 0; round < 10; ++round) {
    int progress[2];
    ASSERT_EQ(::pipe(progress), 0);
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      ::close(progress[0]);
      SaveUntilKilled(progress[1]);
    }
    ::close(progress[1]);
    // 1 to 40 saves.
    const int saves = 1 + static_cast<int>(moment.NextU32() % 40);
    char byte;
    // read returns 0 if the child dies early, because the parent has closed its own write end;
    // otherwise it would wait forever.
    for (int i = 0; i < saves && ::read(progress[0], &byte, 1) == 1; ++i) {
    }
    ::kill(child, SIGKILL);
    int status = 0;
    ::waitpid(child, &status, 0);
    ::close(progress[0]);
    // A child that left through _exit was not interrupted, so its round would prove nothing.
    ASSERT_TRUE(WIFSIGNALED(status)) << "round " << round;

    // Load before counting: loading is what sweeps the killed save's temporary.
    const std::string total = LoadedTotal();
    EXPECT_GE(std::stoi(total.empty() ? "0" : total), 9000) << "round " << round << ": " << total;
    EXPECT_EQ(std::distance(fs::directory_iterator("."), {}), 1) << "leftovers not swept";
  }
}

// Unmounts on every way out of the test, after leaving the mounted folder.
class SmallDisk {
 public:
  // Needs an absolute path, since the destructor uses it after the working folder has changed.
  explicit SmallDisk(fs::path where) : where_(std::move(where)) {}
  ~SmallDisk() {
    std::error_code ignored;
    fs::current_path(where_.parent_path(), ignored);
    ::umount2(where_.c_str(), MNT_DETACH);
  }
  // A copy would unmount the folder a second time.
  SmallDisk(const SmallDisk&) = delete;
  SmallDisk& operator=(const SmallDisk&) = delete;

 private:
  fs::path where_;
};

// Writes whole blocks first, then single bytes for a rest smaller than a block. A failed ASSERT
// here leaves only this function, not the test that called it.
void FillDisk(const char* filler) {
  const int fd = ::open(filler, O_WRONLY | O_CREAT | O_TRUNC, 0644);
  ASSERT_GE(fd, 0);
  const std::string block(4096, 'f');
  while (::write(fd, block.data(), block.size()) > 0) {
  }
  while (::write(fd, "f", 1) > 0) {
  }
  ::close(fd);
}

// A save that wrote into a full disk and still renamed would leave an empty or cut score file.
TEST_F(ScoreFileDurability, SaveOnAFullDiskFailsAndKeepsTheOldFileByteForByte) {
  if (::geteuid() != 0) GTEST_SKIP() << "mounting a small disk needs root";
  const fs::path mountPoint = dir.path() / "small";
  fs::create_directory(mountPoint);
  if (::mount("tmpfs", mountPoint.c_str(), "tmpfs", 0, "size=64k") != 0) {
    GTEST_SKIP() << "cannot mount a tmpfs: " << std::strerror(errno);
  }
  SmallDisk disk(mountPoint);
  fs::current_path(mountPoint);

  SetAllTotals("8300");
  game.form.memberNameBox.Caption = "张三";
  ASSERT_TRUE(Save());
  const std::string old = ReadBytes("majiang.ini");
  FillDisk("filler");

  SetAllTotals("9900");
  game.form.memberNameBox.Caption = std::string(3000, 'n');
  EXPECT_FALSE(Save(true));
  EXPECT_EQ(ReadBytes("majiang.ini"), old);
  // majiang.ini and filler.
  EXPECT_EQ(std::distance(fs::directory_iterator("."), {}), 2) << "temporary file left";
  EXPECT_EQ(LoadedTotal(), "8300");

  fs::remove("filler");
  EXPECT_TRUE(Save(true));
  EXPECT_EQ(LoadedTotal(), "9900");
}

}  // namespace
