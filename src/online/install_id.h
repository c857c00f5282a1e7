#pragma once
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

// The installation identifier of this machine: n = 0 the source text, 16 or 32 its MD5 forms,
// "ERROR" otherwise; empty when the computation fails.
std::string InstallIdentifier(int n);

// Where the machine source text comes from; each reader answers empty when it finds nothing.
struct MachineReaders {
  std::function<std::string()> diskSerial;
  std::function<std::string()> keyboardId;
};
MachineReaders SystemMachineReaders(const std::filesystem::path& root = "/");
std::string MachineSourceText(const MachineReaders& readers);
std::string InstallIdentifierFrom(const MachineReaders& readers, int n);

// The serial of the first fixed disk that reports one (the root filesystem's disk first), trimmed;
// empty if none does.
std::string ReadDiskSerial(const std::filesystem::path& root);
// The identity line and place of the last keyboard listed in proc's input devices.
std::string ReadKeyboardId(const std::filesystem::path& root);

// The 16- or 32-character upper-case MD5 form of text (UTF-8, digested as one GBK byte per
// character); empty when a character takes two bytes. Other lengths give the usage message.
std::string Md5Text(std::string_view text, int length);
