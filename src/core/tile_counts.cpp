/*
 * Converts between tile codes, copies per kind and hand strings. Typed text is checked for length
 * and real codes, counted, checked for a fifth copy and rebuilt from the counts. That rebuilding
 * is what sorts it, since counts keep no order.
 */
#include "core/tile_counts.h"

#include "core/tiles.h"

int KindIndex(std::string_view code) {
  if (code.size() != 2 || code[1] < '1' || code[1] > '9') return -1;
  const int rank = code[1] - '1';
  switch (code[0]) {
    case '1': return rank;
    case '3': return 9 + rank;
    // For example, "53" has rank 2 here and gives index 20.
    case '5': return 18 + rank;
    default: return -1;
  }
}

std::string_view KindCode(int kind) { return kTileKinds[static_cast<std::size_t>(kind)]; }

TileCounts CountTiles(std::string_view hand) {
  TileCounts counts{};
  // Testing i + 1 leaves out a lone last character.
  for (std::size_t i = 0; i + 1 < hand.size(); i += 2) {
    const int kind = KindIndex(hand.substr(i, 2));
    if (kind >= 0) ++counts[static_cast<std::size_t>(kind)];
  }
  return counts;
}

// Written straight into the buffer: the play-outs build a hand string at every draw.
HandString HandOf(const TileCounts& counts) {
  HandString hand;
  char* out = hand.buffer();
  std::size_t size = 0;
  for (std::size_t kind = 0; kind < counts.size(); ++kind) {
    const char suit = kTileKinds[kind][0];
    const char rank = kTileKinds[kind][1];
    // The capacity test is made per tile, so a full buffer never ends in half a code; further
    // copies are dropped.
    for (int copy = 0; copy < counts[kind] && size + 2 <= HandString::capacity(); ++copy) {
      out[size++] = suit;
      out[size++] = rank;
    }
  }
  hand.set_size(size);
  return hand;
}

std::optional<HandString> ReadTypedHand(std::string_view text, std::string& error) {
  if (text.empty() || text.size() % 2 != 0 || text.size() > 28) {
    error = "a hand is 1 to 14 tiles of two digits each, e.g. 1112131415";
    return std::nullopt;
  }
  for (std::size_t i = 0; i < text.size(); i += 2) {
    if (KindIndex(text.substr(i, 2)) < 0) {
      error = "not a tile: " + std::string(text.substr(i, 2)) + " (suit 1, 3 or 5, then rank 1 to 9)";
      return std::nullopt;
    }
  }
  // CountTiles skips unknown codes silently, so they must be rejected before this point.
  const TileCounts counts = CountTiles(text);
  for (std::size_t kind = 0; kind < counts.size(); ++kind) {
    if (counts[kind] > 4) {
      error = "more than four copies of " + std::string(kTileKinds[kind]);
      return std::nullopt;
    }
  }
  return HandOf(counts);
}
