/*
 * Copies the text byte by byte, leaving out control characters.
 */
#include "online/plain_text.h"

std::string WithoutControls(std::string_view utf8) {
  std::string out;
  out.reserve(utf8.size());
  for (std::size_t i = 0; i < utf8.size(); ++i) {
    const auto c = static_cast<unsigned char>(utf8[i]);
    if (c < 0x20 || c == 0x7F) continue;
    // C1 controls are the pairs C2 80 to C2 9F; C2 A0 and above stay.
    const bool c1 = c == 0xC2 && i + 1 < utf8.size() && static_cast<unsigned char>(utf8[i + 1]) < 0xA0 &&
                    static_cast<unsigned char>(utf8[i + 1]) >= 0x80;
    if (c1) {
      ++i;
      continue;
    }
    out += utf8[i];
  }
  return out;
}
