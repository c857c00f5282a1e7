#include "core/hand_ops.h"

#include "core/sort.h"

namespace {
// Position (0-based, even) of the first aligned run of n tiles equal to code, or -1.
int FindAlignedRun(std::string_view hand, std::string_view code, int n) {
  if (code.size() != 2) return -1;
  const int tiles = TileCount(hand);
  for (int start = 0; start + n <= tiles; ++start) {
    bool all = true;
    for (int k = 0; k < n && all; ++k) all = hand.substr(static_cast<std::size_t>(2 * (start + k)), 2) == code;
    if (all) return 2 * start;
  }
  return -1;
}
}  // namespace

void TakeTileOut(HandString& hand, int i) {
  if (i < 1) return;
  hand.erase(static_cast<std::size_t>(2 * i - 2), 2);
}

void AddTile(HandString& hand, std::string_view code) {
  hand.append(code);
  hand = PaiXu(hand);
}

bool HoldsCopies(std::string_view hand, std::string_view code, int n) {
  return FindAlignedRun(hand, code, n) >= 0;
}

void RemoveCopies(HandString& hand, std::string_view code, int n) {
  const int pos = FindAlignedRun(hand, code, n);
  if (pos >= 0) hand.erase(static_cast<std::size_t>(pos), static_cast<std::size_t>(2 * n));
}

int FindFourOfAKind(std::string_view hand) {
  for (int p = 1; p <= kQuadPatternCount; ++p) {
    if (HoldsCopies(hand, kTileKinds[static_cast<std::size_t>(p - 1)], 4)) return p;
  }
  return 0;
}
