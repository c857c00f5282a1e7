#include "storage/text_lines.h"

#include <cstdio>
#include <memory>

namespace {

struct FileCloser {
  void operator()(std::FILE* f) const { std::fclose(f); }
};

// Reads one line into `line`; false at the end of the file with nothing read.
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

}  // namespace

std::vector<std::string> ReadTextLines(const std::string& path, std::size_t maxLines,
                                       std::size_t maxBytes) {
  std::vector<std::string> lines;
  const std::unique_ptr<std::FILE, FileCloser> file(std::fopen(path.c_str(), "rb"));
  if (!file) return lines;
  std::string line;
  while (lines.size() < maxLines && ReadLine(file.get(), maxBytes, line)) lines.push_back(line);
  return lines;
}
