#pragma once
#include <filesystem>
#include <iosfwd>
#include <string>

// Where the program finds what it reads and keeps what it writes. A build folder holds the
// pictures, sounds and the browser plugin beside the executable; an installed program finds them
// through the install layout relative to its own folder, so the same build runs from any prefix.

// The folder of pictures, sounds and the local page for a program in programFolder.
std::filesystem::path DataFolder(const std::filesystem::path& programFolder);
// The folder of the browser plugin for a program in programFolder.
std::filesystem::path PluginFolder(const std::filesystem::path& programFolder);
// Both folders of an installed program, relative to the folder of its executable.
std::filesystem::path InstalledDataFromProgram();
std::filesystem::path InstalledPluginsFromProgram();

// $XDG_DATA_HOME/majiang, else $HOME/.local/share/majiang; empty when neither names an absolute
// folder (a relative value is ignored, as the desktop's rules ask).
std::filesystem::path UserDataFolder(const char* xdgDataHome, const char* home);
// Makes folder when missing and makes it the working folder; false and one line on errors when
// either fails.
bool EnterFolder(const std::filesystem::path& folder, std::ostream& errors);
// Why folder cannot be the data folder (it is missing, or its bmp folder holds no pictures), or
// nothing to say when it can.
std::string DataFolderProblem(const std::filesystem::path& folder);
