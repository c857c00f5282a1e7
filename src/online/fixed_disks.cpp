/*
 * Lists the fixed disks found in a sysfs tree, with the one holding the root filesystem first.
 * FixedDisks() filters the entries of sys/block, then finds the root disk by going from the mount
 * on "/" to a block device and down through stacked devices to the entry beneath. Paths start from
 * a given root, so another tree can stand in for the live system. Unreadable files and folders
 * count as empty instead of raising errors.
 */
#include "online/fixed_disks.h"

#include <algorithm>
#include <fstream>
#include <optional>
#include <sstream>

namespace fs = std::filesystem;

namespace {

// Device-mapper over RAID over partitions is three levels; more means a loop in a damaged tree.
constexpr int kMaxStackDepth = 8;

// A file that is missing or empty gives an empty word, which the callers treat as an unknown
// value.
std::string FirstWord(const fs::path& file) {
  std::ifstream in(file);
  std::string word;
  in >> word;
  return word;
}

// Directory order is unspecified, so sorting keeps the result the same from run to run. With the
// error_code overloads a missing folder gives an empty list instead of an exception.
std::vector<std::string> SortedNames(const fs::path& folder) {
  std::vector<std::string> names;
  std::error_code error;
  for (fs::directory_iterator it(folder, error), end; !error && it != end; it.increment(error)) {
    names.push_back(it->path().filename().string());
  }
  std::sort(names.begin(), names.end());
  return names;
}

// A block device or partition with the sys/block entry it belongs to.
struct BlockNode {
  std::string name;
  std::string majorMinor;
  std::string entry;
};

// Lists each entry followed by its partitions, told from other subfolders by their "partition"
// file. Partition sda1 gets the entry sda, which leads from a mounted partition to its disk.
std::vector<BlockNode> BlockNodes(const fs::path& blockDir) {
  std::vector<BlockNode> nodes;
  for (const std::string& entry : SortedNames(blockDir)) {
    nodes.push_back({entry, FirstWord(blockDir / entry / "dev"), entry});
    for (const std::string& part : SortedNames(blockDir / entry)) {
      std::error_code error;
      if (!fs::exists(blockDir / entry / part / "partition", error)) continue;
      nodes.push_back({part, FirstWord(blockDir / entry / part / "dev"), entry});
    }
  }
  return nodes;
}

const BlockNode* Find(const std::vector<BlockNode>& nodes, std::string BlockNode::*field,
                      const std::string& value) {
  // Nodes without a readable "dev" file have an empty number, so an empty value would match the
  // wrong device. The result points into nodes and is valid only as long as that vector is
  // unchanged.
  if (value.empty()) return nullptr;
  const auto it =
      std::find_if(nodes.begin(), nodes.end(), [&](const BlockNode& n) { return n.*field == value; });
  return it == nodes.end() ? nullptr : &*it;
}

struct RootMount {
  std::string majorMinor;
  std::string source;
};

// The last mount on "/" is the one in sight.
std::optional<RootMount> RootMountOf(const fs::path& root) {
  std::ifstream in(root / "proc/self/mountinfo");
  std::optional<RootMount> found;
  for (std::string line; std::getline(in, line);) {
    std::istringstream fields(line);
    std::string id, parent, majorMinor, mountRoot, mountPoint, word, type, source;
    fields >> id >> parent >> majorMinor >> mountRoot >> mountPoint;
    if (mountPoint != "/") continue;
    // The number of optional fields varies, so they are skipped up to the lone "-". From "25 1 8:2
    // / / rw shared:1 - ext4 /dev/sda2 rw" come 8:2 and /dev/sda2.
    while (fields >> word && word != "-") {
    }
    fields >> type >> source;
    found = RootMount{majorMinor, source};
  }
  return found;
}

// The device name behind a mount source such as "/dev/mapper/vg-root"; a filesystem with an
// anonymous device number (btrfs) is found only this way.
std::string SourceDeviceName(const fs::path& root, const std::string& source) {
  if (!source.starts_with("/dev/")) return {};
  // Joining an absolute path would discard root, so the leading slash is dropped first.
  const fs::path inTree = root / fs::path(source).relative_path();
  std::error_code error;
  // Names under /dev/mapper are usually links to nodes such as dm-0, and sys/block knows only the
  // latter. If resolving fails, the last part of the source is used as it stands.
  const fs::path resolved = fs::canonical(inTree, error);
  return (error ? inTree : resolved).filename().string();
}

// Follows a stacked device (device-mapper, RAID) down to the first entry that has none beneath.
std::string EntryBeneath(const fs::path& blockDir, const std::vector<BlockNode>& nodes,
                         const std::string& entry, int depth) {
  const std::vector<std::string> slaves = SortedNames(blockDir / entry / "slaves");
  if (slaves.empty()) return entry;
  // Tested after the empty case, so a device eight steps down still counts if nothing lies beneath
  // it.
  if (depth == kMaxStackDepth) return {};
  // Only the first slave that is known is followed: RAID over sda1 and sdb1 leads to sda.
  for (const std::string& slave : slaves) {
    if (const BlockNode* node = Find(nodes, &BlockNode::name, slave)) {
      return EntryBeneath(blockDir, nodes, node->entry, depth + 1);
    }
  }
  return {};
}

// The device number is tried first and the source name second; an empty result means the root disk
// is unknown.
std::string EntryHoldingRoot(const fs::path& root, const std::vector<BlockNode>& nodes) {
  const std::optional<RootMount> mount = RootMountOf(root);
  if (!mount) return {};
  const BlockNode* node = Find(nodes, &BlockNode::majorMinor, mount->majorMinor);
  if (node == nullptr) node = Find(nodes, &BlockNode::name, SourceDeviceName(root, mount->source));
  return node == nullptr ? std::string() : EntryBeneath(root / "sys/block", nodes, node->entry, 0);
}

bool IsAttachedOverUsb(const fs::path& root, const fs::path& device) {
  std::error_code devicesError, deviceError;
  const fs::path devices = fs::canonical(root / "sys/devices", devicesError);
  const fs::path resolved = fs::canonical(device, deviceError);
  if (devicesError || deviceError) return false;
  // Only the part below sys/devices is searched, so a folder named "usb..." on the way to root
  // does not count. A path that cannot be resolved is taken as not USB.
  const fs::path inside = resolved.lexically_relative(devices);
  return std::any_of(inside.begin(), inside.end(),
                     [](const fs::path& part) { return part.string().starts_with("usb"); });
}

// Virtual block devices have no device behind them.
bool IsFixedDisk(const fs::path& root, const std::string& entry) {
  const fs::path disk = root / "sys/block" / entry;
  std::error_code error;
  // A missing "removable" file reads as empty and so counts as fixed.
  return fs::exists(disk / "device", error) && FirstWord(disk / "removable") != "1" &&
         !IsAttachedOverUsb(root, disk / "device");
}

}  // namespace

std::vector<std::string> FixedDisks(const fs::path& root) {
  std::vector<std::string> disks = SortedNames(root / "sys/block");
  std::erase_if(disks, [&](const std::string& entry) { return !IsFixedDisk(root, entry); });
  const std::string rootDisk = EntryHoldingRoot(root, BlockNodes(root / "sys/block"));
  // The stable form keeps the other disks in name order. If the root disk is unknown or was
  // filtered out, nothing matches and the order stays by name.
  std::stable_partition(disks.begin(), disks.end(), [&](const std::string& d) { return d == rootDisk; });
  return disks;
}
