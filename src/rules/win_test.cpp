#include "rules/win_test.h"

#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>

#include "core/tiles.h"
#include "rules/win_steps.h"

// Every draw and every discard runs this test. A hand is read once into the relation of each
// tile to the next (win_steps.h); a pair candidate's remainder is the same word with the pair cut
// out, and its verdict is looked up.
namespace {

using win_steps::kApart;
using win_steps::kEqual;
using win_steps::kNext;
using win_steps::Relations;
constexpr int kMaxTiles = 14;

// Real tiles (suits 1, 3, 5, ranks 1 to 9) are their values; 0 marks a tile past the end.
using RealTiles = std::array<std::uint8_t, 16>;

constexpr unsigned Relation(int from, int to) {
  const int d = to - from;
  return static_cast<unsigned>(d != 0) << static_cast<unsigned>(d != 1);
}

// Any other code: codes compare by key (0 for a tile past the end, which equals only another
// absent tile), runs by value (the code read as a number, 0 when absent).
struct Tile {
  std::uint32_t key = 0;
  int value = 0;
};
using AnyTiles = std::array<Tile, kMaxTiles + 1>;

unsigned Relation(const Tile& a, const Tile& b) {
  if (a.key == b.key) return kEqual;
  return b.value - a.value == 1 ? kNext : kApart;
}

// The relations of the hand without tiles i and i + 1: those before stay, the tiles either side
// of the pair become neighbours, those after move down two places.
template <typename Tiles>
Relations WithoutPair(Relations hand, const Tiles& tiles, int i) {
  const Relations after = (hand >> (2 * (i + 2))) << (2 * i);
  if (i == 0) return after;
  const Relations before = hand & ((Relations{1} << (2 * (i - 1))) - 1);
  const Relations bridge = Relation(tiles[static_cast<std::size_t>(i - 1)], tiles[static_cast<std::size_t>(i + 2)]);
  return before | bridge << (2 * (i - 1)) | after;
}

template <typename Tiles>
Relations RelationsOf(const Tiles& tiles, int count) {
  Relations hand = 0;
  for (int i = 0; i < count; ++i) {
    hand |= Relations{Relation(tiles[static_cast<std::size_t>(i)], tiles[static_cast<std::size_t>(i + 1)])} << (2 * i);
  }
  return hand;
}

// Tries the pair candidates in order. `worthTrying` may skip a candidate only when its remainder
// cannot split into groups at all, which the steps would then give up anyway.
template <typename Tiles, typename Filter>
int TryPairs(Relations hand, const Tiles& tiles, int count, Filter worthTrying) {
  // One bit (the low one of its two) for each tile equal to the next, tiles 1 to count - 1.
  constexpr Relations kLowBits = 0x5555'5555'5555'5555;
  Relations pairs = ~(hand | hand >> 1) & kLowBits & ((Relations{1} << (2 * (count - 1))) - 1);
  int lastPair = -3;
  while (pairs != 0) {
    const int i = std::countr_zero(pairs) / 2;
    // Four equal tiles give two candidates with one remainder, so one verdict.
    const bool repeat = lastPair == i - 2 && win_steps::RelationAt(hand, lastPair + 1) == kEqual;
    if (!repeat && worthTrying(i) && win_steps::RemainderComplete(WithoutPair(hand, tiles, i), count - 2)) return 1;
    lastPair = i;
    // The tiles of a found pair are not compared again: the next comparison is of tile i + 2.
    pairs &= ~((Relations{1} << (2 * (i + 2))) - 1);
  }
  return 0;
}

// The value of each real tile code, indexed by its two characters; 0 for every other code.
constexpr std::array<std::uint8_t, 1 << 16> MakeRealTileValues() {
  std::array<std::uint8_t, 1 << 16> values{};
  for (const char suit : {'1', '3', '5'}) {
    for (char rank = '1'; rank <= '9'; ++rank) {
      const auto code = static_cast<unsigned>(static_cast<unsigned char>(suit)) << 8 | static_cast<unsigned char>(rank);
      values[code] = static_cast<std::uint8_t>(TileValue(suit, rank));
    }
  }
  return values;
}
constexpr auto kRealTileValues = MakeRealTileValues();

// One count in the byte of the tile's suit (1, 3, 5 -> bytes 0, 1, 2) by value; an unknown
// code (value 0) counts in byte 3.
constexpr std::array<std::uint32_t, 64> kSuitUnit = [] {
  std::array<std::uint32_t, 64> units{};
  for (int v = 0; v < 64; ++v) units[static_cast<std::size_t>(v)] = 1U << (v == 0 ? 24 : 8 * (v / 20));
  return units;
}();

// The relation of a real tile to the next (or to the absent one past the end) by the step
// between their values, taken modulo 128.
constexpr std::array<std::uint8_t, 128> kRelationOfStep = [] {
  std::array<std::uint8_t, 128> relations{};
  for (int d = -64; d < 64; ++d) relations[static_cast<std::size_t>(d & 127)] = static_cast<std::uint8_t>(Relation(0, d));
  return relations;
}();

// Reads a hand of real tiles and the relation of each to the next, last tile first; false when
// any code is another. The three suits' tile counts come back packed one byte each.
bool ReadRealTiles(std::string_view Ps, int count, RealTiles& tiles, Relations& hand, unsigned& perSuit) {
  unsigned packed = 0;
  Relations relations = 0;
  unsigned next = 0;  // the absent tile past the end
  const char* code = Ps.data() + Ps.size();
  for (std::uint8_t* tile = tiles.data() + count; tile != tiles.data();) {
    code -= 2;
    const unsigned value = kRealTileValues[static_cast<unsigned>(static_cast<unsigned char>(code[0])) << 8 |
                                           static_cast<unsigned char>(code[1])];
    *--tile = static_cast<std::uint8_t>(value);
    packed += kSuitUnit[value & 63U];
    relations = relations << 2 | kRelationOfStep[(next - value) & 127U];
    next = value;
  }
  hand = relations;
  perSuit = packed;
  return (packed >> 24) == 0;
}

// Every group lies in one suit, so a hand can split only when exactly one suit holds 3k + 2
// tiles (the pair's suit) and the others 3k; the steps give up on any other hand or pair anyway.
// Indexed by the three suits' counts (0 to 14 each), the pair's suit or -1.
constexpr int kSuitCounts = 15;
constexpr std::array<std::int8_t, kSuitCounts * kSuitCounts * kSuitCounts> kPairSuit = [] {
  std::array<std::int8_t, kSuitCounts * kSuitCounts * kSuitCounts> table{};
  for (int i = 0; i < kSuitCounts * kSuitCounts * kSuitCounts; ++i) {
    const int rests[3] = {i % kSuitCounts % 3, i / kSuitCounts % kSuitCounts % 3, i / (kSuitCounts * kSuitCounts) % 3};
    int pairSuit = -1;
    for (int suit = 0; suit < 3; ++suit) {
      if (rests[suit] == 1 || (rests[suit] == 2 && pairSuit >= 0)) {
        pairSuit = -2;
        break;
      }
      if (rests[suit] == 2) pairSuit = suit;
    }
    table[static_cast<std::size_t>(i)] = static_cast<std::int8_t>(pairSuit < 0 ? -1 : pairSuit);
  }
  return table;
}();

int SplittableSuitOfPair(unsigned perSuit) {
  const unsigned index = (perSuit & 0xFFU) + kSuitCounts * ((perSuit >> 8) & 0xFFU) + kSuitCounts * kSuitCounts * ((perSuit >> 16) & 0xFFU);
  return kPairSuit[index];
}

AnyTiles ReadAnyTiles(std::string_view Ps, int count) {
  AnyTiles tiles{};
  for (int i = 0; i < count; ++i) {
    const char c1 = Ps[static_cast<std::size_t>(2 * i)];
    const char c2 = Ps[static_cast<std::size_t>(2 * i + 1)];
    const auto code = static_cast<std::uint32_t>(static_cast<unsigned char>(c1)) << 8 | static_cast<unsigned char>(c2);
    tiles[static_cast<std::size_t>(i)] = {code + 1, TileValue(c1, c2)};
  }
  return tiles;
}

}  // namespace

int HuPaiF(std::string_view Ps) {
  if (!IsDueToDiscard(Ps.size())) return 0;
  if (Ps.size() == 4) return Ps.substr(0, 2) == Ps.substr(2, 2) ? 1 : 0;

  const int count = TileCount(Ps);
  RealTiles tiles{};
  Relations hand = 0;
  unsigned perSuit = 0;
  if (ReadRealTiles(Ps, count, tiles, hand, perSuit)) {
    const int pairSuit = SplittableSuitOfPair(perSuit);
    if (pairSuit < 0) return 0;
    const auto low = static_cast<unsigned>(20 * pairSuit + 11);
    return TryPairs(hand, tiles, count, [&](int i) { return tiles[static_cast<std::size_t>(i)] - low < 9U; });
  }
  const AnyTiles any = ReadAnyTiles(Ps, count);
  return TryPairs(RelationsOf(any, count), any, count, [](int) { return true; });
}
