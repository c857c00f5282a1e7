/*
 * Derives an identifier from the machine's hardware: the source text is the disk serial, else the
 * keyboard's identity, else "ERROR", and it is returned as it is or as MD5 hex. The readers are
 * passed in as functions, so InstallIdentifierFrom() can work with other sources than the
 * system's. An empty text from a reader means nothing was found and moves the search on.
 */
#include "online/install_id.h"

#include <algorithm>
#include <fstream>
#include <optional>
#include <sstream>
#include <vector>

#include "core/gbk.h"
#include "online/fixed_disks.h"
#include "online/md5.h"

namespace fs = std::filesystem;

namespace {
constexpr std::string_view kBlanks = " \t\r\n\v\f";

std::string Trim(std::string_view s) {
  const auto first = s.find_first_not_of(kBlanks);
  if (first == std::string_view::npos) return {};
  return std::string(s.substr(first, s.find_last_not_of(kBlanks) - first + 1));
}

std::string ReadFirstLine(const fs::path& file) {
  std::ifstream in(file);
  std::string line;
  std::getline(in, line);
  return line;
}

// Looks up the serial in udev's record of the device, whose file is named by type and number, such
// as b8:0 for a block device.
std::string UdevSerial(const fs::path& root, const std::string& majorMinor) {
  std::ifstream in(root / "run/udev/data" / ("b" + majorMinor));
  constexpr std::string_view kKey = "E:ID_SERIAL=";
  for (std::string line; std::getline(in, line);) {
    if (line.starts_with(kKey)) return Trim(std::string_view(line).substr(kKey.size()));
  }
  return {};
}

// Each character as its one GBK byte; nothing when a character takes two (GBK lead bytes start
// at 0x81, single-byte codes stay below).
std::optional<std::string> SingleByteCodes(std::string_view text) {
  std::string bytes = Utf8ToGbk(text);
  const bool doubleByte = std::any_of(bytes.begin(), bytes.end(), [](char c) {
    return static_cast<unsigned char>(c) >= 0x81;
  });
  if (doubleByte) return std::nullopt;
  return bytes;
}

// The high half of each byte comes first, so 0x3A gives "3A".
std::string Md5Hex(std::string_view bytes) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  std::string hex;
  for (const std::uint8_t byte : Md5(bytes)) {
    hex += kHex[byte >> 4];
    hex += kHex[byte & 0x0F];
  }
  return hex;
}
}  // namespace

// For each disk the sysfs serial is tried before udev's, and only then the next disk. Changing the
// order of sources or disks could change the identifier of a machine.
std::string ReadDiskSerial(const fs::path& root) {
  const fs::path blockDir = root / "sys/block";
  for (const auto& disk : FixedDisks(root)) {
    std::string serial = Trim(ReadFirstLine(blockDir / disk / "device/serial"));
    if (serial.empty()) serial = UdevSerial(root, Trim(ReadFirstLine(blockDir / disk / "dev")));
    if (!serial.empty()) return serial;
  }
  return {};
}

std::string ReadKeyboardId(const fs::path& root) {
  std::ifstream in(root / "proc/bus/input/devices");
  std::string found, identity, phys;
  bool keyboard = false;
  // Ends one device's block: its identity is kept if it had the kbd handler, replacing an earlier
  // find, and the fields are cleared so that nothing carries over to the next device.
  const auto endBlock = [&] {
    const std::string id = Trim(identity + " " + phys);
    if (keyboard && !id.empty()) found = id;
    identity.clear();
    phys.clear();
    keyboard = false;
  };
  for (std::string line; std::getline(in, line);) {
    if (Trim(line).empty()) {
      endBlock();
    } else if (line.starts_with("I: ")) {
      identity = Trim(std::string_view(line).substr(3));
    } else if (line.starts_with("P: Phys=")) {
      phys = Trim(std::string_view(line).substr(8));
    } else if (line.starts_with("H: Handlers=")) {
      std::istringstream handlers(line.substr(12));
      for (std::string h; handlers >> h;) keyboard = keyboard || h == "kbd";
    }
  }
  // The last block may end without a blank line. After one, this call finds the fields cleared and
  // changes nothing.
  endBlock();
  return found;
}

MachineReaders SystemMachineReaders(const fs::path& root) {
  // The lambdas hold their own copy of root, as they are called after the parameter's lifetime may
  // have ended.
  return {[root] { return ReadDiskSerial(root); }, [root] { return ReadKeyboardId(root); }};
}

std::string MachineSourceText(const MachineReaders& readers) {
  // An unset std::function throws when called, so each reader is tested first.
  if (readers.diskSerial) {
    if (std::string serial = readers.diskSerial(); !serial.empty()) return serial;
  }
  if (readers.keyboardId) {
    if (std::string id = readers.keyboardId(); !id.empty()) return id;
  }
  return "ERROR";
}

std::string Md5Text(std::string_view text, int length) {
  if (length != 16 && length != 32) return "请输入正确的 MD5 加密位数(16/32)";
  const auto bytes = SingleByteCodes(text);
  if (!bytes) return {};
  const std::string hex = Md5Hex(*bytes);
  // The short form is the middle of the long one, characters 9 to 24 of the 32.
  return length == 32 ? hex : hex.substr(8, 16);
}

std::string InstallIdentifierFrom(const MachineReaders& readers, int n) {
  // The length is checked before any reader runs, so an unsupported n costs no hardware query.
  // This "ERROR" looks the same as the source text of a machine where nothing was found.
  if (n != 0 && n != 16 && n != 32) return "ERROR";
  try {
    const std::string source = MachineSourceText(readers);
    return n == 0 ? source : Md5Text(source, n);
  } catch (const std::exception&) {
    return {};  // a failing platform query leaves the identifier empty; start-up goes on
  }
}

std::string InstallIdentifier(int n) { return InstallIdentifierFrom(SystemMachineReaders(), n); }
