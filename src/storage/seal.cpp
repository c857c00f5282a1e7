#include "storage/seal.h"

#include <cmath>

#include "core/numbers.h"
#include "core/random.h"

namespace {

constexpr std::size_t kFieldWidth = 7;
constexpr int kFieldCount = 6;
constexpr long long kUnproven = 8000;
// A field read back beyond this cannot come from a seal; refusing it keeps the sums in range.
constexpr double kFieldLimit = 1e9;

std::string Field(long long value) {
  std::string text = FormatSignedNumber(static_cast<double>(value));
  if (text.size() > kFieldWidth) return text.substr(text.size() - kFieldWidth);
  return std::string(kFieldWidth - text.size(), ' ') + text;
}

// A draw of 0 would seal a line that reads back as 8000, so draws run from 1 to 99999.
long long Draw(Random& random) {
  constexpr double kDrawValues = 99999.0;
  return 1 + static_cast<long long>(kDrawValues * static_cast<double>(random.Next()));
}

// The number of the piece-th 7-character piece, or false when it is no whole number in range.
bool ReadPiece(std::string_view s, int piece, long long& value) {
  const std::size_t start = static_cast<std::size_t>(piece) * kFieldWidth;
  const double number = start < s.size() ? ParseLeadingNumber(s.substr(start, kFieldWidth)) : 0.0;
  if (!(std::fabs(number) < kFieldLimit) || number != std::floor(number)) return false;
  value = static_cast<long long>(number);
  return true;
}

}  // namespace

std::string SealScore(long long fen, const SealAddends& addends, Random& random) {
  const long long a = Draw(random);
  const long long b = Draw(random);
  const long long c = Draw(random);
  return Field(a + c + addends[3] + fen) + Field(a + b + addends[0]) +
         Field(a + b + c + addends[1]) + Field(a) + Field(a + b + c + addends[2] + fen) +
         Field(b + c + addends[4] + fen);
}

long long UnsealScore(std::string_view s, const SealAddends& addends) {
  long long p[kFieldCount];
  for (int i = 0; i < kFieldCount; ++i) {
    if (!ReadPiece(s, i, p[i])) return kUnproven;
  }
  const long long a = p[3];
  const long long b = p[1] - addends[0] - a;
  const long long c = p[2] - addends[1] - a - b;
  const long long x1 = p[4] - addends[2] - a - b - c;
  const long long x2 = p[0] - addends[3] - a - c;
  const long long x3 = p[5] - addends[4] - b - c;
  const bool proven = x2 == x1 && x3 == x2 && a > 0 && b > 0 && c > 0 && x1 > 0;
  return proven ? x1 : kUnproven;
}
