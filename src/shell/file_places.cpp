/*
 * Works out where the program reads and writes, and checks those folders. The data and plugin
 * folders follow one rule, an install layout relative to the program with the program's own folder
 * as fallback, while the user's folder comes from two environment values.
 */
#include "shell/file_places.h"

#include <ostream>
#include <string_view>
#include <system_error>

namespace fs = std::filesystem;

namespace {
// The installed folder when it is there, else the program's own folder (a build folder).
fs::path InstalledOrBeside(const fs::path& programFolder, const fs::path& fromProgram) {
  // Folds ".." by text alone: a program in /opt/x/bin with ../share/y gives /opt/x/share/y.
  const fs::path installed = (programFolder / fromProgram).lexically_normal();
  std::error_code ignored;
  return fs::is_directory(installed, ignored) ? installed : programFolder;
}

bool IsAbsoluteFolder(const char* value) { return value != nullptr && std::string_view(value).starts_with('/'); }

bool HoldsPictures(const fs::path& folder) {
  std::error_code error;
  // A folder that is missing or cannot be opened sets error, so the loop body does not run and the
  // answer is no. The suffix must be .bmp in lower case.
  for (fs::directory_iterator it(folder, error), end; !error && it != end; it.increment(error)) {
    if (it->path().extension() == ".bmp" && it->is_regular_file(error)) return true;
  }
  return false;
}
}  // namespace

fs::path InstalledDataFromProgram() { return MAJIANG_DATA_FROM_PROGRAM; }
fs::path InstalledPluginsFromProgram() { return MAJIANG_PLUGINS_FROM_PROGRAM; }

fs::path DataFolder(const fs::path& programFolder) {
  return InstalledOrBeside(programFolder, InstalledDataFromProgram());
}

fs::path PluginFolder(const fs::path& programFolder) {
  return InstalledOrBeside(programFolder, InstalledPluginsFromProgram());
}

fs::path UserDataFolder(const char* xdgDataHome, const char* home) {
  if (IsAbsoluteFolder(xdgDataHome)) return fs::path(xdgDataHome) / "majiang";
  if (IsAbsoluteFolder(home)) return fs::path(home) / ".local/share/majiang";
  return {};
}

bool EnterFolder(const fs::path& folder, std::ostream& errors) {
  if (folder.empty()) {
    errors << "majiang: neither XDG_DATA_HOME nor HOME names a folder to keep majiang.ini in\n";
    return false;
  }
  std::error_code error;
  fs::create_directories(folder, error);
  // An existing folder is no error for create_directories. This changes the working folder of the
  // whole process, so relative paths resolve here from then on.
  if (!error) fs::current_path(folder, error);
  if (error) {
    errors << "majiang: cannot work in " << folder.string() << ": " << error.message() << '\n';
    return false;
  }
  return true;
}

std::string DataFolderProblem(const fs::path& folder) {
  std::error_code error;
  if (!fs::is_directory(folder, error)) return "no folder " + folder.string();
  if (!HoldsPictures(folder / "bmp")) return "no tile pictures in " + (folder / "bmp").string();
  return {};
}
