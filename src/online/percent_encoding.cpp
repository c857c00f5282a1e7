/*
 * Converts UTF-8 to GBK and writes each byte except a dot as % and two hex digits: A becomes %41.
 */
#include "core/gbk.h"
#include "online/percent_encoding.h"

std::string PercentEncodeGbk(std::string_view text) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  std::string out;
  for (const char c : Utf8ToGbk(text)) {
    if (c == '.') {
      out += c;
      continue;
    }
    const auto byte = static_cast<unsigned char>(c);
    out += '%';
    out += kHex[byte >> 4];
    out += kHex[byte & 0x0F];
  }
  return out;
}
