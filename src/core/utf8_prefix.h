#pragma once
#include <cstddef>
#include <string_view>

// The longest start of a UTF-8 text within `bytes` bytes that ends between two characters, so
// a cut text never ends in half a character.
inline std::string_view Utf8Prefix(std::string_view text, std::size_t bytes) {
  if (text.size() <= bytes) return text;
  std::size_t end = bytes;
  while (end > 0 && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80) --end;
  return text.substr(0, end);
}

// The first `count` characters of a UTF-8 text, or all of it when it has fewer.
inline std::string_view Utf8Characters(std::string_view text, std::size_t count) {
  std::size_t end = 0;
  for (std::size_t taken = 0; end < text.size() && taken < count; ++taken) {
    ++end;
    while (end < text.size() && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80) ++end;
  }
  return text.substr(0, end);
}
