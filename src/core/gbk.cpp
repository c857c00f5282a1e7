#include "core/gbk.h"

#include <iconv.h>

#include <algorithm>
#include <cerrno>

namespace {

class Converter {
 public:
  Converter(const char* to, const char* from) : cd_(iconv_open(to, from)) {}
  ~Converter() {
    if (Ok()) iconv_close(cd_);
  }
  Converter(const Converter&) = delete;
  Converter& operator=(const Converter&) = delete;
  bool Ok() const { return cd_ != reinterpret_cast<iconv_t>(-1); }
  iconv_t Handle() const { return cd_; }

 private:
  iconv_t cd_;
};

// Length of the well-formed UTF-8 sequence at the start of `rest`, or 0 when it is not one.
std::size_t Utf8SequenceLength(std::string_view rest) {
  const auto lead = static_cast<unsigned char>(rest[0]);
  std::size_t length = 0;
  if (lead >= 0xC2 && lead <= 0xDF) length = 2;
  else if (lead >= 0xE0 && lead <= 0xEF) length = 3;
  else if (lead >= 0xF0 && lead <= 0xF4) length = 4;
  if (length == 0 || rest.size() < length) return 0;
  for (std::size_t i = 1; i < length; ++i) {
    if ((static_cast<unsigned char>(rest[i]) & 0xC0) != 0x80) return 0;
  }
  return length;
}

// How much input a failed conversion step gives up, and what it writes instead.
struct Skip {
  std::size_t bytes;
  std::string_view replacement;
};

using SkipRule = Skip (*)(std::string_view rest);

Skip SkipUtf8(std::string_view rest) {
  const std::size_t length = Utf8SequenceLength(rest);
  return {length == 0 ? 1 : length, "?"};
}

Skip SkipGbk(std::string_view) { return {1, "\xEF\xBF\xBD"}; }

// Without the converter (a system lacking the code page) plain ASCII still passes.
std::string AsciiOnly(std::string_view text, std::string_view replacement) {
  std::string out;
  for (char c : text) {
    if (static_cast<unsigned char>(c) < 0x80) out += c;
    else out += replacement;
  }
  return out;
}

std::string Convert(const char* to, const char* from, std::string_view text, SkipRule skip) {
  // Both code pages hold ASCII as it is, and most texts are nothing else: no converter to load.
  if (std::all_of(text.begin(), text.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; })) {
    return std::string(text);
  }
  Converter converter(to, from);
  if (!converter.Ok()) return AsciiOnly(text, skip("\x80").replacement);
  std::string out;
  char buffer[1024];
  std::string_view rest = text;
  while (!rest.empty()) {
    char* in = const_cast<char*>(rest.data());
    std::size_t inLeft = rest.size();
    char* outPtr = buffer;
    std::size_t outLeft = sizeof buffer;
    const std::size_t done = iconv(converter.Handle(), &in, &inLeft, &outPtr, &outLeft);
    const int error = errno;
    out.append(buffer, outPtr);
    rest.remove_prefix(rest.size() - inLeft);
    if (done != static_cast<std::size_t>(-1) || error == E2BIG) continue;
    const Skip step = skip(rest);
    if (error == EINVAL) {  // a character cut short by the end of the text
      out += step.replacement;
      break;
    }
    // EILSEQ: a bad or unmappable character; replace it and go on.
    out += step.replacement;
    rest.remove_prefix(std::min(step.bytes, rest.size()));
    iconv(converter.Handle(), nullptr, nullptr, nullptr, nullptr);
  }
  return out;
}

}  // namespace

std::string Utf8ToGbk(std::string_view utf8) { return Convert("GBK", "UTF-8", utf8, SkipUtf8); }

std::string GbkToUtf8(std::string_view gbk) { return Convert("UTF-8", "GBK", gbk, SkipGbk); }
