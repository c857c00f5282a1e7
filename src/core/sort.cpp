#include "core/sort.h"

#include <algorithm>
#include <cstring>
#include <cstdint>

namespace {
std::uint16_t Key(char a, char b) {
  return static_cast<std::uint16_t>(static_cast<unsigned char>(a) << 8 | static_cast<unsigned char>(b));
}
constexpr std::uint16_t kUsedKey = ('9' << 8) | '9';
}  // namespace

// The original selection sort picks the smallest code not above "99" each round and marks the
// picked tile "99". Codes above "99" are therefore never picked by comparison: once every code
// up to "99" is out, the marks themselves are picked and "99" is written, except in the very
// first round, when no mark exists yet and tile 1 is taken as it stands.
HandString SortTiles(std::string_view s) {
  const std::size_t n = std::min(s.size() / 2, HandString::capacity() / 2);
  HandString out;
  out.set_size(2 * n);
  char* chars = out.buffer();
  // Insertion sort of the codes up to "99" straight into the result; hands arrive nearly sorted.
  std::size_t low = 0;
  for (std::size_t i = 0; i < n; ++i) {
    const std::uint16_t key = Key(s[2 * i], s[2 * i + 1]);
    if (key > kUsedKey) continue;
    std::size_t j = low++;
    for (; j > 0 && Key(chars[2 * j - 2], chars[2 * j - 1]) > key; --j) {
      chars[2 * j] = chars[2 * j - 2];
      chars[2 * j + 1] = chars[2 * j - 1];
    }
    chars[2 * j] = s[2 * i];
    chars[2 * j + 1] = s[2 * i + 1];
  }
  for (std::size_t i = low; i < n; ++i) {
    const std::string_view tile = i == 0 ? s.substr(0, 2) : std::string_view("99");
    chars[2 * i] = tile[0];
    chars[2 * i + 1] = tile[1];
  }
  return out;
}

HandString WithTileSorted(std::string_view hand, std::string_view tile) {
  const std::size_t n = hand.size() / 2;
  const bool usable = hand.size() % 2 == 0 && tile.size() == 2 && n < HandString::capacity() / 2;
  const std::uint16_t key = usable ? Key(tile[0], tile[1]) : 0;
  // One pass checks the order and finds where the tile goes.
  bool ordered = usable && key <= kUsedKey;
  std::size_t at = n;
  std::uint16_t previous = 0;
  for (std::size_t i = 0; i < n && ordered; ++i) {
    const std::uint16_t current = Key(hand[2 * i], hand[2 * i + 1]);
    ordered = current >= previous && current <= kUsedKey;
    if (current > key && at == n) at = i;
    previous = current;
  }
  if (!ordered) {
    HandString joined = hand;
    joined.append(tile);
    return SortTiles(joined);
  }
  HandString out = hand;
  out.append("  ");
  char* chars = out.buffer();
  std::memmove(chars + 2 * at + 2, chars + 2 * at, hand.size() - 2 * at);
  chars[2 * at] = tile[0];
  chars[2 * at + 1] = tile[1];
  return out;
}
