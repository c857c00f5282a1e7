#include "storage/atomic_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <optional>
#include <system_error>

namespace fs = std::filesystem;

namespace {

constexpr std::string_view kTemporaryMark = ".tmp-";
constexpr std::size_t kUniqueLength = 6;  // mkstemp's XXXXXX
constexpr mode_t kNewFileMode = 0644;
constexpr mode_t kAnyWriteBit = 0222;
constexpr int kMaxLinkHops = 40;  // the kernel's own limit

std::string FolderOf(const std::string& path) {
  const fs::path folder = fs::path(path).parent_path();
  return folder.empty() ? std::string(".") : folder.string();
}

// The file a save to path lands in: links are followed to their final target, so a link stays a
// link and its target is replaced beside itself. Nothing when the links go round in a loop.
std::optional<std::string> FinalTarget(fs::path path) {
  for (int hop = 0; hop < kMaxLinkHops; ++hop) {
    std::error_code error;
    if (!fs::is_symlink(fs::symlink_status(path, error))) return path.string();
    const fs::path target = fs::read_symlink(path, error);
    if (error) return std::nullopt;
    path = target.is_absolute() ? target : path.parent_path() / target;
  }
  return std::nullopt;
}

// A file nobody may write was replaced all the same by the rename. access() lets root write
// anything, so a file without a single write bit, one marked read-only, is refused for everyone.
// Only a regular file is replaced: the rename would turn a device node or FIFO that a link
// points to into a plain file.
bool MayReplace(const std::string& path) {
  struct stat old {};
  if (::stat(path.c_str(), &old) != 0) return errno == ENOENT;
  return S_ISREG(old.st_mode) && (old.st_mode & kAnyWriteBit) != 0 && ::faccessat(AT_FDCWD, path.c_str(), W_OK, AT_EACCESS) == 0;
}

bool WriteAll(int fd, std::string_view content) {
  while (!content.empty()) {
    const ssize_t written = ::write(fd, content.data(), content.size());
    if (written < 0 && errno == EINTR) continue;
    if (written <= 0) return false;
    content.remove_prefix(static_cast<std::size_t>(written));
  }
  return true;
}

// The replacement keeps the old file's permissions; mkstemp alone would make it private.
bool MatchMode(int fd, const std::string& path) {
  struct stat old {};
  const mode_t mode = ::stat(path.c_str(), &old) == 0 ? (old.st_mode & 07777) : kNewFileMode;
  return ::fchmod(fd, mode) == 0;
}

bool SyncFolder(const std::string& folder) {
  const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return false;
  const bool synced = ::fsync(fd) == 0;
  return ::close(fd) == 0 && synced;
}

// Writes, syncs and closes the temporary file; the descriptor is closed in every case.
bool FillTemporary(int fd, const std::string& path, std::string_view content) {
  const bool filled = WriteAll(fd, content) && MatchMode(fd, path) && ::fsync(fd) == 0;
  return ::close(fd) == 0 && filled;
}

}  // namespace

bool WriteFileAtomically(const std::string& path, std::string_view content) {
  const std::optional<std::string> target = FinalTarget(path);
  if (!target || !MayReplace(*target)) return false;
  std::string temporary = *target + std::string(kTemporaryMark) + std::string(kUniqueLength, 'X');
  const int fd = ::mkstemp(temporary.data());
  if (fd < 0) return false;
  if (!FillTemporary(fd, *target, content) || ::rename(temporary.c_str(), target->c_str()) != 0) {
    ::unlink(temporary.c_str());
    return false;
  }
  return SyncFolder(FolderOf(*target));
}

void SweepStaleTemporaries(const std::string& path) {
  const std::optional<std::string> target = FinalTarget(path);
  if (!target) return;
  const std::string prefix = fs::path(*target).filename().string() + std::string(kTemporaryMark);
  std::error_code error;
  for (fs::directory_iterator it(FolderOf(*target), error), end; !error && it != end;
       it.increment(error)) {
    const std::string name = it->path().filename().string();
    if (name.size() != prefix.size() + kUniqueLength || name.compare(0, prefix.size(), prefix) != 0) {
      continue;
    }
    std::error_code ignored;
    if (fs::is_regular_file(it->symlink_status(ignored))) fs::remove(it->path(), ignored);
  }
}
