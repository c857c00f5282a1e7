/*
 * Classifies text byte by byte and cuts fuzz input into a header, cut fractions and payload. The
 * UTF-8 check walks from one sequence to the next through a table of lead bytes, while the
 * control-character scan looks at each byte without validating the text. For arrivals in pieces,
 * the input is split first, and its fractions are then scaled to the payload's size, which the
 * caller may have changed in between.
 */
#include "text_checks.h"

#include <algorithm>
#include <array>
#include <fstream>

namespace {
// A lead byte's sequence length and the range its second byte must fall in.
struct LeadRule {
  unsigned char first;
  unsigned char last;
  std::size_t length;
  unsigned char secondMin;
  unsigned char secondMax;
};

// Leads in no row are malformed: 0x80 to 0xBF only continue a sequence, 0xC0 and 0xC1 could only
// start overlong forms, and 0xF5 upwards lies beyond Unicode.
constexpr std::array<LeadRule, 7> kLeadRules = {{
    {0xC2, 0xDF, 2, 0x80, 0xBF},
    {0xE0, 0xE0, 3, 0xA0, 0xBF},  // no overlong three-byte forms
    {0xE1, 0xEC, 3, 0x80, 0xBF},
    {0xED, 0xED, 3, 0x80, 0x9F},  // no surrogates
    {0xEE, 0xEF, 3, 0x80, 0xBF},
    {0xF0, 0xF0, 4, 0x90, 0xBF},  // no overlong four-byte forms
    {0xF1, 0xF4, 4, 0x80, 0xBF},
}};

unsigned char ByteAt(std::string_view text, std::size_t i) { return static_cast<unsigned char>(text[i]); }

// Length of the well-formed sequence at i, or 0.
std::size_t SequenceAt(std::string_view text, std::size_t i) {
  const unsigned char lead = ByteAt(text, i);
  if (lead < 0x80) return 1;
  for (const LeadRule& rule : kLeadRules) {
    if (lead < rule.first || lead > rule.last) continue;
    // Must come before the later bytes are read: E4 B8 at the end of the text needs three bytes,
    // has two, and gives 0.
    if (i + rule.length > text.size()) return 0;
    const unsigned char secondMax = lead == 0xF4 ? 0x8F : rule.secondMax;  // nothing above U+10FFFF
    const unsigned char second = ByteAt(text, i + 1);
    if (second < rule.secondMin || second > secondMax) return 0;
    for (std::size_t k = 2; k < rule.length; ++k) {
      if ((ByteAt(text, i + k) & 0xC0) != 0x80) return 0;
    }
    return rule.length;
  }
  return 0;
}
}  // namespace

bool IsValidUtf8(std::string_view text) {
  for (std::size_t i = 0; i < text.size();) {
    const std::size_t length = SequenceAt(text, i);
    // Leaving on 0 also keeps the loop from standing still; empty text never enters it and is
    // valid.
    if (length == 0) return false;
    i += length;
  }
  return true;
}

bool HasControlCharacter(std::string_view utf8) {
  for (std::size_t i = 0; i < utf8.size(); ++i) {
    const unsigned char c = ByteAt(utf8, i);
    if (c < 0x20 || c == 0x7F) return true;
    // C1 controls are C2 80 to C2 9F in UTF-8, so C2 A0, a no-break space, passes. C2 is never a
    // continuation byte, so it cannot match inside another character.
    if (c == 0xC2 && i + 1 < utf8.size() && ByteAt(utf8, i + 1) >= 0x80 && ByteAt(utf8, i + 1) <= 0x9F) return true;
  }
  return false;
}

std::string ReplacementsAsQuestionMarks(std::string_view utf8) {
  constexpr std::string_view kReplacement = "\xEF\xBF\xBD";
  std::string out;
  for (std::string_view rest = utf8; !rest.empty();) {
    const bool replaced = rest.starts_with(kReplacement);
    out += replaced ? '?' : rest.front();
    rest.remove_prefix(replaced ? kReplacement.size() : 1);
  }
  return out;
}

void WriteWholeFile(const std::string& path, std::string_view bytes) {
  // The temporary stream closes at the end of this statement, so the bytes are written out before
  // a caller reopens the file.
  std::ofstream(path, std::ios::binary | std::ios::trunc).write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

PiecedInput ReadPiecedInput(std::string_view input) {
  PiecedInput pieced;
  if (input.empty()) return pieced;
  const auto header = static_cast<unsigned char>(input[0]);
  pieced.flags = header & 0xF0;
  // Short input lowers the count: header 0x85 asks for 5 cuts, but 8 bytes in all hold only (8 -
  // 1) / 2 = 3, leaving one payload byte.
  const std::size_t cutCount = std::min<std::size_t>(header & 0x0F, (input.size() - 1) / 2);
  for (std::size_t i = 0; i < cutCount; ++i) {
    pieced.fractions.push_back(static_cast<unsigned char>(input[1 + 2 * i]) << 8 |
                               static_cast<unsigned char>(input[2 + 2 * i]));
  }
  // A view into input, not a copy, so the caller's bytes must outlive the result.
  pieced.bytes = input.substr(1 + 2 * cutCount);
  return pieced;
}

std::vector<std::size_t> CutPlaces(const std::vector<unsigned>& fractions, std::size_t size) {
  std::vector<std::size_t> cuts;
  for (const unsigned fraction : fractions) {
    // Multiplied before dividing, to keep precision: 0x8000 of 10 bytes gives 5, and 0xFFFF gives
    // 9, so a cut stays below a nonzero size.
    cuts.push_back(static_cast<std::size_t>(static_cast<unsigned long long>(size) * fraction / 0x10000));
  }
  // Equal places are kept, so a piece between two cuts may be empty.
  std::sort(cuts.begin(), cuts.end());
  return cuts;
}
