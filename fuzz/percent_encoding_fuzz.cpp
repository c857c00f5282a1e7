// Any bytes through the code page conversions and the percent encoding of request values:
// GBK decodes to valid UTF-8, a decoded text survives encoding and decoding again (a byte that
// could not be decoded comes back as "?"), and the percent encoding escapes every byte of the
// text's GBK form but ".".
#include <string>

#include "core/gbk.h"
#include "fuzz_targets.h"
#include "online/percent_encoding.h"
#include "text_checks.h"

namespace {
int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;  // lower case too: the server expects upper-case escapes
}

// The bytes an encoded text stands for; `ok` false when it holds anything but upper-case escapes
// and plain dots.
std::string Unescape(std::string_view encoded, bool& ok) {
  std::string bytes;
  ok = true;
  for (std::size_t i = 0; i < encoded.size() && ok;) {
    if (encoded[i] == '.') {
      bytes += '.';
      ++i;
      continue;
    }
    if (encoded[i] != '%' || i + 2 >= encoded.size()) {
      ok = false;
      break;
    }
    const int high = HexDigit(encoded[i + 1]);
    const int low = HexDigit(encoded[i + 2]);
    ok = high >= 0 && low >= 0 && high * 16 + low != '.';
    bytes += static_cast<char>(high * 16 + low);
    i += 3;
  }
  return bytes;
}

void CheckPercentEncoding(std::string_view text) {
  const std::string encoded = PercentEncodeGbk(text);
  bool ok = false;
  const std::string bytes = Unescape(encoded, ok);
  FuzzCheck(ok, "the encoding is upper-case escapes and dots only", encoded);
  FuzzCheck(bytes == Utf8ToGbk(text), "the escapes spell the GBK bytes of the text", encoded);
}

void CheckCodePage(std::string_view bytes) {
  const std::string decoded = GbkToUtf8(bytes);
  FuzzCheck(IsValidUtf8(decoded), "GBK decodes to valid UTF-8", decoded);
  FuzzCheck(decoded.size() <= 3 * bytes.size(), "one GBK byte gives at most three bytes of UTF-8");
  const std::string encoded = Utf8ToGbk(decoded);
  FuzzCheck(encoded.size() <= bytes.size(), "a decoded text encodes no longer than its bytes");
  FuzzCheck(GbkToUtf8(encoded) == ReplacementsAsQuestionMarks(decoded), "a decoded text survives encoding and decoding again",
            decoded);
  const std::string fromAnyText = Utf8ToGbk(bytes);
  FuzzCheck(IsValidUtf8(GbkToUtf8(fromAnyText)), "any text's GBK form decodes to valid UTF-8");
}
}  // namespace

int FuzzPercentEncoding(const std::uint8_t* data, std::size_t size) {
  const std::string_view text = AsText(data, size);
  CheckPercentEncoding(text);
  CheckCodePage(text);
  return 0;
}
