#pragma once
#include <string>
#include <vector>

// The first maxLines lines of a file as raw bytes, each cut to maxBytes (the rest of a long line
// is skipped, never carried into the next). A line ends at CR LF, LF or a lone CR. A missing or
// unreadable file gives no lines; a line that cannot be read is missing from the end.
std::vector<std::string> ReadTextLines(const std::string& path, std::size_t maxLines,
                                       std::size_t maxBytes);
