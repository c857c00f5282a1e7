#include "core/hand_ops.h"

#include <cstdint>
#include <cstring>

#include "core/sort.h"

namespace {
// Both characters of a tile in one load; only compared for equality.
std::uint16_t TileKey(std::string_view hand, std::size_t pos) {
  std::uint16_t key = 0;
  std::memcpy(&key, hand.data() + pos, 2);
  return key;
}

// Position (0-based, even) of the first aligned run of n tiles equal to code, or -1.
int FindAlignedRun(std::string_view hand, std::string_view code, int n) {
  if (code.size() != 2 || n < 1) return -1;
  const std::uint16_t key = TileKey(code, 0);
  const std::size_t end = hand.size() & ~std::size_t{1};
  int run = 0;
  for (std::size_t pos = 0; pos < end; pos += 2) {
    run = TileKey(hand, pos) == key ? run + 1 : 0;
    if (run == n) return static_cast<int>(pos) - 2 * (n - 1);
  }
  return -1;
}
}  // namespace

void TakeTileOut(HandString& hand, int i) {
  if (i < 1) return;
  hand.erase(static_cast<std::size_t>(2 * i - 2), 2);
}

void AddTile(HandString& hand, std::string_view code) { hand = WithTileSorted(hand, code); }

bool HoldsCopies(std::string_view hand, std::string_view code, int n) {
  return FindAlignedRun(hand, code, n) >= 0;
}

void RemoveCopies(HandString& hand, std::string_view code, int n) {
  const int pos = FindAlignedRun(hand, code, n);
  if (pos >= 0) hand.erase(static_cast<std::size_t>(pos), static_cast<std::size_t>(2 * n));
}

// The lowest kind held four times in a row at whole-tile places: one pass instead of a search
// per kind.
int FindFourOfAKind(std::string_view hand) {
  int best = 0;
  const std::size_t end = hand.size() & ~std::size_t{1};
  int run = 0;
  for (std::size_t pos = 0; pos < end; pos += 2) {
    run = pos > 0 && TileKey(hand, pos) == TileKey(hand, pos - 2) ? run + 1 : 1;
    if (run < 4) continue;
    const std::string_view code = hand.substr(pos, 2);
    for (int p = 1; p <= kQuadPatternCount && (best == 0 || p < best); ++p) {
      if (kTileKinds[static_cast<std::size_t>(p - 1)] == code) best = p;
    }
  }
  return best;
}
