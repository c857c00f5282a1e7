#include "shell/file_places.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <sstream>
#include <utility>

#include "support/temp_work_dir.h"

namespace fs = std::filesystem;

namespace {
TEST(FilePlacesTest, UserDataFolderFollowsTheDesktopsRules) {
  struct Case {
    const char* xdgDataHome;
    const char* home;
    const char* folder;
  };
  const Case cases[] = {
      {"/data", "/home/p", "/data/majiang"},
      {nullptr, "/home/p", "/home/p/.local/share/majiang"},
      {"", "/home/p", "/home/p/.local/share/majiang"},
      // A relative value would make the folder depend on where the game was started.
      {"data", "/home/p", "/home/p/.local/share/majiang"},
      {nullptr, "home", ""},
      {nullptr, nullptr, ""},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(UserDataFolder(c.xdgDataHome, c.home), fs::path(c.folder))
        << (c.xdgDataHome ? c.xdgDataHome : "unset") << ' ' << (c.home ? c.home : "unset");
  }
}

// A build folder holds everything beside the program; an installed one finds it through the prefix.
TEST(FilePlacesTest, FoldersAreBesideTheProgramUntilInstalled) {
  TempWorkDir work;
  const fs::path program = work.path() / "prefix/bin";
  fs::create_directories(program);
  EXPECT_EQ(DataFolder(program), program);
  EXPECT_EQ(PluginFolder(program), program);

  fs::create_directories(program / InstalledDataFromProgram());
  fs::create_directories(program / InstalledPluginsFromProgram());
  EXPECT_EQ(DataFolder(program), (program / InstalledDataFromProgram()).lexically_normal());
  EXPECT_EQ(PluginFolder(program), (program / InstalledPluginsFromProgram()).lexically_normal());
}

TEST(FilePlacesTest, EnterFolderMakesTheFolderAndWorksThere) {
  TempWorkDir work;
  std::ostringstream errors;
  const fs::path folder = work.path() / "data/majiang";
  ASSERT_TRUE(EnterFolder(folder, errors)) << errors.str();
  EXPECT_EQ(fs::current_path(), folder);
  ASSERT_TRUE(EnterFolder(folder, errors)) << "a folder that is already there is entered as it is";
  EXPECT_TRUE(errors.str().empty());
}

// Without the folder the score file would be written wherever the game happened to start.
TEST(FilePlacesTest, EnterFolderRefusesWhatItCannotUse) {
  TempWorkDir work;
  std::ofstream(work.path() / "file") << "not a folder";
  for (const fs::path& folder : {fs::path(), work.path() / "file/majiang"}) {
    std::ostringstream errors;
    EXPECT_FALSE(EnterFolder(folder, errors)) << folder;
    EXPECT_EQ(fs::current_path(), work.path());
    const std::string text = errors.str();
    EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 1) << text;
  }
}
}  // namespace

namespace {
// A mistyped --data opened a window of blank tiles with no word of what was wrong.
TEST(FilePlacesTest, DataFolderMustHoldTilePictures) {
  TempWorkDir work;
  fs::create_directories("empty");
  fs::create_directories("other/bmp");
  std::ofstream("other/bmp/readme.txt") << "no picture";
  fs::create_directories("tiles/bmp/t1.bmp");  // a folder with a picture's name
  fs::create_directories("good/bmp");
  std::ofstream("good/bmp/t1.bmp") << "BM";
  const std::pair<const char*, const char*> cases[] = {
      {"missing", "no folder missing"},
      {"empty", "no tile pictures in empty/bmp"},
      {"other", "no tile pictures in other/bmp"},
      {"tiles", "no tile pictures in tiles/bmp"},
      {"good", ""},
  };
  for (const auto& [folder, problem] : cases) EXPECT_EQ(DataFolderProblem(folder), problem) << folder;
}
}  // namespace
