#pragma once
#include <string>
#include <vector>

// Missing: nothing at the path. Unreadable: something is there that could not be read to its end
// (no permission, an I/O error), or it is no regular file: a FIFO, a device or a folder is never
// opened for reading, as a FIFO would block and a device never end.
enum class FileRead { Read, Missing, Unreadable };

struct TextLines {
  FileRead outcome = FileRead::Missing;
  std::vector<std::string> lines;  // empty unless Read
};

// The first maxLines lines of a file as raw bytes, each cut to maxBytes (the rest of a long line
// is skipped, never carried into the next). A line ends at CR LF, LF or a lone CR.
TextLines ReadTextLines(const std::string& path, std::size_t maxLines, std::size_t maxBytes);
