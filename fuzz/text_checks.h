#pragma once
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// Helpers the fuzz targets share: the input as text, as bytes that arrive in pieces, and what
// "plain text" means to them.

inline std::string_view AsText(const std::uint8_t* data, std::size_t size) {
  return {reinterpret_cast<const char*>(data), size};
}

// An input read as bytes that arrive in pieces. Byte 0 holds the number of cuts (low four bits)
// and four bits of the target's own (high); then two bytes per cut, its place as a fraction of the
// bytes; the rest are the bytes.
struct PiecedInput {
  unsigned char flags = 0;  // the high four bits of byte 0, in place
  std::string_view bytes;
  std::vector<unsigned> fractions;  // of 0x10000
};
PiecedInput ReadPiecedInput(std::string_view input);

// The cuts' places in bytes of this size, ascending.
std::vector<std::size_t> CutPlaces(const std::vector<unsigned>& fractions, std::size_t size);

// Well-formed UTF-8: no overlong forms, no surrogates, nothing above U+10FFFF, nothing cut short.
bool IsValidUtf8(std::string_view text);

// C0 controls, DEL or C1 controls (U+0080 to U+009F) anywhere in UTF-8 text.
bool HasControlCharacter(std::string_view utf8);

// A byte GBK could not decode shows as U+FFFD, which GBK cannot hold: it is written back as "?".
std::string ReplacementsAsQuestionMarks(std::string_view utf8);

// Replaces the file's content; the targets read their input from disk like the program does.
void WriteWholeFile(const std::string& path, std::string_view bytes);
