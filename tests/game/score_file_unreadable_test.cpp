// Something in the score file's place that cannot be read must neither hang the start nor lose
// the real totals: the game plays from 8000, says so once, and never saves over it.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <functional>
#include <string>

#include "game/score_file.h"
#include "storage/score_file_fixture.h"

namespace {

namespace fs = std::filesystem;

const std::string kNotice = "majiang.ini cannot be read";
const std::array<std::string, 4> kStartingTotals = {"8000", "8000", "8000", "8000"};

int Occurrences(const std::string& text, const std::string& part) {
  int count = 0;
  for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++count;
  return count;
}

class UnreadableScoreFile : public ScoreFileTest {
 protected:
  // Loads at the next start with stderr captured, then tries to save higher totals.
  void ExpectStartingTotalsAndNoSave() {
    ::testing::internal::CaptureStderr();
    auto next = Reload();
    const std::string said = ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(TotalsOf(*next), kStartingTotals);
    EXPECT_EQ(Occurrences(said, kNotice), 1) << said;
    next->table.Totals[0] = 9100;
    FeedDraws();
    EXPECT_FALSE(SaveScoreFile(*next, true));
  }
};

struct Blocker {
  const char* name;
  std::function<bool()> make;  // false: this machine does not allow it
  std::function<bool()> stillThere;
};
void PrintTo(const Blocker& b, std::ostream* out) { *out << b.name; }

bool MakeZeroDevice(const char* path) {
  return ::mknod(path, S_IFCHR | 0666, ::makedev(1, 5)) == 0;
}

// A FIFO or a device in the file's place, or behind a link, hung the start for ever; a folder
// or a file whose reading fails gave the defaults silently.
const Blocker kBlockers[] = {
    {"fifo", [] { return ::mkfifo("majiang.ini", 0666) == 0; }, [] { return fs::is_fifo("majiang.ini"); }},
    {"link_to_fifo",
     [] { return ::mkfifo("pipe", 0666) == 0 && (fs::create_symlink("pipe", "majiang.ini"), true); },
     [] { return fs::is_symlink("majiang.ini") && fs::is_fifo("pipe"); }},
    {"link_to_zero_device",
     [] { return MakeZeroDevice("zero") && (fs::create_symlink("zero", "majiang.ini"), true); },
     [] { return fs::is_symlink("majiang.ini") && fs::is_character_file("zero"); }},
    {"folder", [] { return fs::create_directory("majiang.ini"); }, [] { return fs::is_directory("majiang.ini"); }},
    // A regular file whose every read fails with an I/O error.
    {"link_to_failing_reads", [] { return (fs::create_symlink("/proc/self/mem", "majiang.ini"), true); },
     [] { return fs::read_symlink("majiang.ini") == "/proc/self/mem"; }},
};

class SomethingInItsPlace : public UnreadableScoreFile, public ::testing::WithParamInterface<Blocker> {};

TEST_P(SomethingInItsPlace, StartsFrom8000WithoutWaitingAndKeepsIt) {
  if (!GetParam().make()) GTEST_SKIP() << "cannot make it here: " << std::strerror(errno);
  ExpectStartingTotalsAndNoSave();
  EXPECT_TRUE(GetParam().stillThere());
}

INSTANTIATE_TEST_SUITE_P(Blockers, SomethingInItsPlace, ::testing::ValuesIn(kBlockers),
                         [](const auto& info) { return std::string(info.param.name); });

constexpr uid_t kNobody = 65534;

// The next save put the starting totals over the real ones. Root reads any file whatever its
// mode, so as root the load runs in a child that has become nobody; the file and the folder are
// nobody's and writable, so only the failed read can keep the save from replacing the file.
TEST_F(UnreadableScoreFile, FileThePlayerMayNotReadIsNeverSavedOver) {
  SetTotals({8300, 7000, 9150, 7550});
  ASSERT_TRUE(Save());
  const std::string saved = ReadBytes("majiang.ini");
  ASSERT_EQ(::chmod("majiang.ini", 0200), 0);
  const bool asRoot = ::geteuid() == 0;
  if (asRoot) {
    ASSERT_EQ(::chown(".", kNobody, kNobody), 0);
    ASSERT_EQ(::chown("majiang.ini", kNobody, kNobody), 0);
  }
  const pid_t child = ::fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    if (asRoot && (::setgid(kNobody) != 0 || ::setuid(kNobody) != 0)) ::_exit(10);
    ExpectStartingTotalsAndNoSave();
    ::_exit(::testing::Test::HasFailure() ? 1 : 0);
  }
  int status = 0;
  ASSERT_EQ(::waitpid(child, &status, 0), child);
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "the child's checks failed, status " << status;
  ASSERT_EQ(::chmod("majiang.ini", 0600), 0);
  EXPECT_EQ(ReadBytes("majiang.ini"), saved);
}

}  // namespace
