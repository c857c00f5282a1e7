/*
 * Tests WriteFileAtomically and SweepStaleTemporaries on real files in a temporary folder. A
 * typical test prepares files, links or special nodes, calls one of the two, then checks content,
 * mode, links and the number of folder entries; that count is what exposes a temporary left
 * behind. LinkedFile builds on AtomicFileTest and SpecialTarget on LinkedFile, so a special node
 * shares its folder with a ready score file. Some cases, such as reading back a file of mode 0000,
 * need root.
 */
#include "storage/atomic_file.h"

#include <gtest/gtest.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/un.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <ostream>
#include <utility>

#include "storage/score_file_fixture.h"

namespace {

namespace fs = std::filesystem;

// stat follows links, so a link reports its target's mode. The mask drops the file type: 0100640
// becomes 0640. A failed stat records a failure and returns 0 from the zeroed struct, as an ASSERT
// cannot stand in a function that returns a value.
mode_t ModeOf(const char* path) {
  struct stat st {};
  EXPECT_EQ(::stat(path, &st), 0);
  return st.st_mode & 07777;
}

// Counts direct children only, a link or a folder as one; the empty braces become the end
// iterator.
int EntriesIn(const fs::path& folder) {
  return static_cast<int>(std::distance(fs::directory_iterator(folder), {}));
}

class AtomicFileTest : public ::testing::Test {
 protected:
  // The relative names in the tests and the entry counts of "." rely on this folder starting empty
  // for each test.
  TempWorkDir dir;
};

// mkstemp makes its file private; a replacement must not take the old file's permissions away.
TEST_F(AtomicFileTest, ReplacementKeepsContentWholeAndTheOldPermissions) {
  WriteBytes("a.ini", "old");
  // 0640 differs from both mkstemp's 0600 and the 0644 of a new file, so only a mode carried over
  // passes.
  ASSERT_EQ(::chmod("a.ini", 0640), 0);
  // The length 9 keeps the bytes after the zero; without it the string would end at "new".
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
  // Only sub is there: the failed save made neither the missing folder nor a temporary.
  EXPECT_EQ(EntriesIn("."), 1);
}

TEST_F(AtomicFileTest, SweepRemovesOnlyTemporariesOfThatFile) {
  fs::create_directory("sub");
  // A temporary is named after its file, with .tmp- and six characters added. Ab12Cd fits and
  // goes; Ab12C has five and stays; dirdir has six but is a folder, so it stays too.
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

struct ModeCase {
  mode_t mode;
  bool replaced;
};
// gtest finds this by its name and shows the mode in octal, such as 444, instead of the struct's
// raw bytes.
void PrintTo(const ModeCase& c, std::ostream* out) { *out << std::oct << c.mode; }

class FileMode : public AtomicFileTest, public ::testing::WithParamInterface<ModeCase> {};

// The save went through a file marked read-only and quietly replaced it. Tests run as root, for
// whom access() allows every write, so a file without any write bit must be refused as well.
TEST_P(FileMode, ReadOnlyFileIsKeptAndTheSaveFails) {
  WriteBytes("a.ini", "old");
  ASSERT_EQ(::chmod("a.ini", GetParam().mode), 0);
  EXPECT_EQ(WriteFileAtomically("a.ini", "new"), GetParam().replaced);
  EXPECT_EQ(ReadBytes("a.ini"), GetParam().replaced ? "new" : "old");
  EXPECT_EQ(ModeOf("a.ini"), GetParam().mode);
  EXPECT_EQ(EntriesIn("."), 1);
}

INSTANTIATE_TEST_SUITE_P(Modes, FileMode,
                         ::testing::Values(ModeCase{0600, true}, ModeCase{0644, true}, ModeCase{0444, false},
                                           ModeCase{0400, false}, ModeCase{0000, false}));

// A link in the save's place was replaced by a regular file, cutting it off from its target.
class LinkedFile : public AtomicFileTest {
 protected:
  // The base's dir member is built before this body runs, so data lands inside the temporary
  // folder.
  LinkedFile() {
    fs::create_directory("data");
    WriteBytes("data/scores.ini", "old");
  }
  // The overload with an error code gives an empty path when link is no longer a link, so the
  // comparison fails with a message instead of throwing. One entry in data means that no temporary
  // stayed beside the target.
  static void ExpectOnlyTheTargetChanged(const fs::path& link, const fs::path& target) {
    std::error_code error;
    EXPECT_EQ(fs::read_symlink(link, error), target) << link;
    EXPECT_EQ(ReadBytes("data/scores.ini"), "new") << link;
    EXPECT_EQ(EntriesIn("data"), 1) << link;
  }
};

TEST_F(LinkedFile, SaveReplacesTheTargetAndKeepsTheLink) {
  const std::pair<fs::path, fs::path> kLinks[] = {
      {"relative.ini", "data/scores.ini"},
      {"absolute.ini", fs::absolute("data/scores.ini")},
      {"chained.ini", "relative.ini"},
  };
  for (const auto& [link, target] : kLinks) fs::create_symlink(target, link);
  for (const auto& [link, target] : kLinks) {
    // Reset for each link, or the second and third save could do nothing and still pass.
    WriteBytes("data/scores.ini", "old");
    ASSERT_TRUE(WriteFileAtomically(link, "new")) << link;
    ExpectOnlyTheTargetChanged(link, target);
  }
  // data and the three links.
  EXPECT_EQ(EntriesIn("."), 4);
}

TEST_F(LinkedFile, LinkInAnotherFolderIsResolvedFromThere) {
  fs::create_directory("links");
  // Read from links, this leads to data/scores.ini; read from the working folder it would lead out
  // of it.
  fs::create_symlink("../data/scores.ini", "links/a.ini");
  ASSERT_TRUE(WriteFileAtomically("links/a.ini", "new"));
  ExpectOnlyTheTargetChanged("links/a.ini", "../data/scores.ini");
  EXPECT_EQ(EntriesIn("links"), 1);
}

TEST_F(LinkedFile, ReadOnlyTargetIsKeptAndTheSaveFails) {
  fs::create_symlink("data/scores.ini", "a.ini");
  ASSERT_EQ(::chmod("data/scores.ini", 0444), 0);
  EXPECT_FALSE(WriteFileAtomically("a.ini", "new"));
  EXPECT_TRUE(fs::is_symlink("a.ini"));
  EXPECT_EQ(ReadBytes("data/scores.ini"), "old");
}

TEST_F(LinkedFile, DanglingLinkGetsItsTargetAndALoopFails) {
  fs::create_symlink("data/new.ini", "dangling.ini");
  ASSERT_TRUE(WriteFileAtomically("dangling.ini", "first"));
  EXPECT_TRUE(fs::is_symlink("dangling.ini"));
  EXPECT_EQ(ReadBytes("data/new.ini"), "first");

  fs::create_symlink("loop-b.ini", "loop-a.ini");
  fs::create_symlink("loop-a.ini", "loop-b.ini");
  EXPECT_FALSE(WriteFileAtomically("loop-a.ini", "x"));
  EXPECT_TRUE(fs::is_symlink("loop-a.ini"));
  // data, dangling.ini and the two loop links; the refused save added nothing.
  EXPECT_EQ(EntriesIn("."), 4);
}

struct SpecialFile {
  const char* name;
  // Returns 0 on success, as the system calls do. Plain function pointers suffice because the
  // lambdas below capture nothing.
  int (*make)(const char* path);
  bool (*isStill)(const fs::path& path);
};
void PrintTo(const SpecialFile& f, std::ostream* out) { *out << f.name; }

// bind creates the node in the file system and close does not remove it, so the socket file
// outlives the descriptor. The path has to fit in sun_path, which the short relative name does.
int MakeSocket(const char* path) {
  const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  std::snprintf(address.sun_path, sizeof address.sun_path, "%s", path);
  const int bound = ::bind(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address);
  ::close(fd);
  return bound;
}

const SpecialFile kSpecialFiles[] = {
    {"fifo", [](const char* path) { return ::mkfifo(path, 0666); }, [](const fs::path& p) { return fs::is_fifo(p); }},
    {"device", [](const char* path) { return ::mknod(path, S_IFCHR | 0666, ::makedev(1, 3)); },
     [](const fs::path& p) { return fs::is_character_file(p); }},
    {"socket", MakeSocket, [](const fs::path& p) { return fs::is_socket(p); }},
};

class SpecialTarget : public LinkedFile, public ::testing::WithParamInterface<SpecialFile> {};

// A save through a link to a device node turned the node into a plain file holding the save.
TEST_P(SpecialTarget, IsNeverReplacedWhetherLinkedOrInThePlace) {
  // Making a device node takes privileges, so a refusal skips the case instead of failing it.
  if (GetParam().make("data/special") != 0) GTEST_SKIP() << "cannot make it here: " << std::strerror(errno);
  fs::create_symlink("data/special", "a.ini");
  EXPECT_FALSE(WriteFileAtomically("a.ini", "new"));
  EXPECT_FALSE(WriteFileAtomically("data/special", "new"));
  EXPECT_TRUE(GetParam().isStill("data/special"));
  EXPECT_TRUE(fs::is_symlink("a.ini"));
  // scores.ini from the fixture and the special node.
  EXPECT_EQ(EntriesIn("data"), 2);
}

INSTANTIATE_TEST_SUITE_P(Kinds, SpecialTarget, ::testing::ValuesIn(kSpecialFiles),
                         [](const auto& info) { return std::string(info.param.name); });

// Leftovers of a save through a link lie beside the target.
TEST_F(LinkedFile, SweepFollowsTheLink) {
  fs::create_symlink("data/scores.ini", "a.ini");
  WriteBytes("data/scores.ini.tmp-Ab12Cd", "left by a crash");
  SweepStaleTemporaries("a.ini");
  EXPECT_FALSE(fs::exists("data/scores.ini.tmp-Ab12Cd"));
  EXPECT_EQ(ReadBytes("data/scores.ini"), "old");
}

}  // namespace
