#include "storage/text_lines.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <memory>

namespace {

struct FileCloser {
  void operator()(std::FILE* f) const { std::fclose(f); }
};
using File = std::unique_ptr<std::FILE, FileCloser>;

// Reads one line into `line`; false at the end of the file, or at a read error, with nothing read.
bool ReadLine(std::FILE* f, std::size_t maxBytes, std::string& line) {
  line.clear();
  int c = std::getc(f);
  if (c == EOF) return false;
  for (; c != EOF && c != '\n' && c != '\r'; c = std::getc(f)) {
    if (line.size() < maxBytes) line += static_cast<char>(c);
  }
  if (c == '\r') {
    const int next = std::getc(f);
    if (next != '\n' && next != EOF) std::ungetc(next, f);
  }
  return true;
}

// Opens path for reading only when it is a regular file. The path is looked at before it is
// opened, as opening some devices already acts on them, and the open itself does not wait, so a
// FIFO put in its place meanwhile cannot block; the opened file is checked again.
File OpenRegularFile(const std::string& path, FileRead& outcome) {
  struct stat st {};
  if (::stat(path.c_str(), &st) != 0) {
    outcome = errno == ENOENT ? FileRead::Missing : FileRead::Unreadable;
    return nullptr;
  }
  outcome = FileRead::Unreadable;
  if (!S_ISREG(st.st_mode)) return nullptr;
  const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) return nullptr;
  if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode) || ::fcntl(fd, F_SETFL, 0) != 0) {
    ::close(fd);
    return nullptr;
  }
  File file(::fdopen(fd, "rb"));
  if (!file) ::close(fd);
  return file;
}

}  // namespace

TextLines ReadTextLines(const std::string& path, std::size_t maxLines, std::size_t maxBytes) {
  TextLines result;
  const File file = OpenRegularFile(path, result.outcome);
  if (!file) return result;
  std::string line;
  while (result.lines.size() < maxLines && ReadLine(file.get(), maxBytes, line)) result.lines.push_back(line);
  if (std::ferror(file.get()) != 0) return {FileRead::Unreadable, {}};
  result.outcome = FileRead::Read;
  return result;
}
