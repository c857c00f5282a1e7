#include "core/numbers.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>

// Every glide step rounds: worked out here where the library call would cost more. Below 2^52,
// moving a number 2^52 away from zero leaves no fraction bits, so the default mode rounds it.
long long RoundHalfEven(double v) {
  if (!(std::fabs(v) < 0x1p52)) return std::llrint(v);
  const double rounded = v >= 0 ? (v + 0x1p52) - 0x1p52 : (v - 0x1p52) + 0x1p52;
  return static_cast<long long>(rounded);
}

namespace {
// Without floor, a library call here.
bool IsWhole(double v) { return std::fabs(v) < 1e15 && v == static_cast<double>(static_cast<long long>(v)); }

// A whole number, as every caption in play holds, written straight into its text; with the sign
// position, a blank stands before a number that is not negative.
std::string WholeText(double v, bool signPosition) {
  char buf[24];
  buf[0] = ' ';
  const auto [end, ec] = std::to_chars(buf + 1, buf + sizeof buf, static_cast<long long>(v));
  const char* begin = signPosition && buf[1] != '-' ? buf : buf + 1;
  return std::string(begin, static_cast<std::size_t>(end - begin));
}
}  // namespace

std::string FormatPlainNumber(double v) {
  if (IsWhole(v)) return WholeText(v, false);
  char buf[40];
  std::snprintf(buf, sizeof buf, "%.15g", v);
  std::string text = buf;
  // The classic form drops the zero before the point: ".5", "-.5".
  if (text.rfind("0.", 0) == 0) text.erase(0, 1);
  if (text.rfind("-0.", 0) == 0) text.erase(1, 1);
  return text;
}

std::string FormatSignedNumber(double v) {
  if (IsWhole(v)) return WholeText(v, true);
  std::string text = FormatPlainNumber(v);
  return text.front() == '-' ? text : " " + text;
}

namespace {
class BlankSkippingReader {
 public:
  explicit BlankSkippingReader(std::string_view text) : text_(text) {}
  char Peek() {
    while (pos_ < text_.size() && IsBlank(text_[pos_])) ++pos_;
    return pos_ < text_.size() ? text_[pos_] : '\0';
  }
  void Advance() { ++pos_; }
  std::size_t Position() const { return pos_; }
  void Rewind(std::size_t pos) { pos_ = pos; }

 private:
  static bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }
  std::string_view text_;
  std::size_t pos_ = 0;
};

bool IsDigit(char c) { return c >= '0' && c <= '9'; }
}  // namespace

namespace {
// Blanks, an optional sign and plain digits: the captions and cells read in play.
bool ReadWholeNumber(std::string_view text, double& value) {
  std::size_t i = 0;
  auto skipBlanks = [&] {
    while (i < text.size() && (text[i] == ' ' || text[i] == '\t' || text[i] == '\n' || text[i] == '\r')) ++i;
  };
  skipBlanks();
  bool negative = false;
  if (i < text.size() && (text[i] == '-' || text[i] == '+')) negative = text[i++] == '-';
  long long number = 0;
  int digits = 0;
  for (skipBlanks(); i < text.size() && IsDigit(text[i]); skipBlanks()) {
    if (++digits > 17) return false;
    number = number * 10 + (text[i++] - '0');
  }
  if (i < text.size() && (text[i] == '.' || text[i] == 'e' || text[i] == 'E' || text[i] == 'd' || text[i] == 'D')) {
    return false;
  }
  value = negative ? -static_cast<double>(number) : static_cast<double>(number);
  return true;
}

// Digits only, as a tile code is: read on every discard.
bool ReadDigits(std::string_view text, double& value) {
  if (text.empty() || text.size() > 9) return false;
  long number = 0;
  for (char c : text) {
    if (!IsDigit(c)) return false;
    number = number * 10 + (c - '0');
  }
  value = static_cast<double>(number);
  return true;
}
}  // namespace

double ParseLeadingNumber(std::string_view text) {
  double value = 0;
  if (ReadDigits(text, value) || ReadWholeNumber(text, value)) return value;
  BlankSkippingReader in(text);
  std::string number;
  if (in.Peek() == '-' || in.Peek() == '+') {
    number += in.Peek();
    in.Advance();
  }
  bool seenPoint = false;
  for (char c = in.Peek(); IsDigit(c) || (c == '.' && !seenPoint); c = in.Peek()) {
    seenPoint = seenPoint || c == '.';
    number += c;
    in.Advance();
  }
  const char e = in.Peek();
  if (e == 'e' || e == 'E' || e == 'd' || e == 'D') {
    const std::size_t mark = in.Position();
    std::string exponent = "e";
    in.Advance();
    if (in.Peek() == '-' || in.Peek() == '+') {
      exponent += in.Peek();
      in.Advance();
    }
    if (IsDigit(in.Peek())) {
      while (IsDigit(in.Peek())) {
        exponent += in.Peek();
        in.Advance();
      }
      number += exponent;
    } else {
      in.Rewind(mark);
    }
  }
  char* end = nullptr;
  value = std::strtod(number.c_str(), &end);
  return end == number.c_str() ? 0 : value;
}
