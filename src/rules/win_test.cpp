#include "rules/win_test.h"

#include <array>
#include <cstddef>
#include <cstdint>

#include "core/tiles.h"

// Every draw and every discard runs this test. Every test of the steps compares two neighbouring
// tiles, so a hand is read once into the relation of each tile to the next (equal, one higher,
// neither), packed two bits each; a remainder is the same word with one pair cut out, and a
// group or shape at the front is a masked compare.
namespace {

using Relations = std::uint64_t;
constexpr unsigned kEqual = 0;
constexpr unsigned kNext = 1;
constexpr unsigned kApart = 2;
constexpr int kMaxTiles = 14;
constexpr int kShapeTiles = 6;

// Relations of tiles 1-2, 2-3, ... 5-6 of a front, lowest two bits first.
constexpr unsigned ShapePattern(unsigned r12, unsigned r23, unsigned r34, unsigned r45, unsigned r56) {
  return r12 | r23 << 2 | r34 << 4 | r45 << 6 | r56 << 8;
}
constexpr unsigned kShapeMask = 0x3FF;
constexpr unsigned kShapeA = ShapePattern(kEqual, kNext, kEqual, kNext, kEqual);   // a a b b c c
constexpr unsigned kShapeB = ShapePattern(kNext, kEqual, kNext, kEqual, kNext);    // a b b c c d
constexpr unsigned kShapeC = ShapePattern(kNext, kEqual, kEqual, kEqual, kNext);   // a b b b b c
constexpr unsigned kShapeD = ShapePattern(kEqual, kEqual, kEqual, kNext, kNext);   // a a a a b c
constexpr unsigned kShapeE = ShapePattern(kNext, kNext, kEqual, kEqual, kEqual);   // a b c c c c
constexpr unsigned kGroupMask = 0xF;
constexpr unsigned kTriplet = kEqual | kEqual << 2;
constexpr unsigned kRun = kNext | kNext << 2;

// Real tiles (suits 1, 3, 5, ranks 1 to 9) are their values; 0 marks a tile past the end.
using RealTiles = std::array<std::uint8_t, 16>;

unsigned Relation(int from, int to) {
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

// The remainder's front starts at tile s (from 0).
unsigned Front(Relations r, int s) { return static_cast<unsigned>(r >> (2 * s)); }
bool Shape(Relations r, int s, unsigned pattern) { return (Front(r, s) & kShapeMask) == pattern; }
bool AnyShape(Relations r, int s) {
  const unsigned f = Front(r, s) & kShapeMask;
  return f == kShapeA || f == kShapeB || f == kShapeC || f == kShapeD || f == kShapeE;
}
bool Triplet(Relations r, int s) { return (Front(r, s) & kGroupMask) == kTriplet; }
bool Run(Relations r, int s) { return (Front(r, s) & kGroupMask) == kRun; }
bool Group(Relations r, int s) { return Triplet(r, s) || Run(r, s); }

// Shapes A B C D E and A again, each taking six tiles off the front when it holds.
int PeelShapes(Relations r, int s) {
  for (unsigned pattern : {kShapeA, kShapeB, kShapeC, kShapeD, kShapeE, kShapeA}) {
    if (Shape(r, s, pattern)) s += kShapeTiles;
  }
  return s;
}

// One pair candidate's remainder of `count` tiles, reduced from the front; true when complete.
bool ReduceRemainder(Relations r, int count) {
  int s = 0;
  for (int pass = 0; pass < 10; ++pass) {
    if (count - s > kShapeTiles) {
      s = PeelShapes(r, s);
      // Two shapes can take a twelve-tile remainder whole: that is a complete hand.
      if (s == count) return true;
    }
    if (count - s == kShapeTiles && AnyShape(r, s)) return true;
    if (!Group(r, s)) return false;
    if (count - s == 3) return true;
    if (Triplet(r, s)) s += 3;
    if (!Group(r, s)) return false;
    if (count - s == 3) return true;
    if (Run(r, s)) s += 3;
  }
  return false;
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

// Tries the pair candidates in order. `worthTrying` may skip a candidate only when its remainder
// cannot split into groups at all, which the steps would then give up anyway.
template <typename Tiles, typename Filter>
int TryPairs(const Tiles& tiles, int count, Filter worthTrying) {
  Relations hand = 0;
  for (int i = 0; i < count; ++i) {
    hand |= Relations{Relation(tiles[static_cast<std::size_t>(i)], tiles[static_cast<std::size_t>(i + 1)])} << (2 * i);
  }
  int lastPair = -3;
  for (int i = 0; i + 1 < count;) {
    if (Front(hand, i) % 4 != kEqual) {
      ++i;
      continue;
    }
    // Four equal tiles give two candidates with one remainder, so one verdict.
    const bool repeat = lastPair == i - 2 && Front(hand, lastPair + 1) % 4 == kEqual;
    if (!repeat && worthTrying(i) && ReduceRemainder(WithoutPair(hand, tiles, i), count - 2)) return 1;
    lastPair = i;
    i += 2;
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

// Reads a hand of real tiles; false when any code is another. The three suits' tile counts come
// back packed one byte each, counted in a register.
bool ReadRealTiles(std::string_view Ps, int count, RealTiles& tiles, unsigned& perSuit) {
  unsigned packed = 0;
  bool real = true;
  for (int i = 0; i < count; ++i) {
    const auto c1 = static_cast<unsigned char>(Ps[static_cast<std::size_t>(2 * i)]);
    const auto c2 = static_cast<unsigned char>(Ps[static_cast<std::size_t>(2 * i + 1)]);
    const std::uint8_t value = kRealTileValues[static_cast<unsigned>(c1) << 8 | c2];
    real &= value != 0;
    tiles[static_cast<std::size_t>(i)] = value;
    packed += 1U << (8U * (value / 20U));  // suits 1, 3, 5 -> bytes 0, 1, 2
  }
  perSuit = packed;
  return real;
}

// Every group lies in one suit, so a hand can split only when exactly one suit holds 3k + 2
// tiles (the pair's suit) and the others 3k; the steps give up on any other hand or pair anyway.
int SplittableSuitOfPair(unsigned perSuit) {
  int pairSuit = -1;
  for (int suit = 0; suit < 3; ++suit) {
    const unsigned rest = ((perSuit >> (8 * suit)) & 0xFFU) % 3;
    if (rest == 1 || (rest == 2 && pairSuit >= 0)) return -1;
    if (rest == 2) pairSuit = suit;
  }
  return pairSuit;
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
  unsigned perSuit = 0;
  if (ReadRealTiles(Ps, count, tiles, perSuit)) {
    const int pairSuit = SplittableSuitOfPair(perSuit);
    if (pairSuit < 0) return 0;
    const auto low = static_cast<unsigned>(20 * pairSuit + 11);
    return TryPairs(tiles, count, [&](int i) { return tiles[static_cast<std::size_t>(i)] - low < 9U; });
  }
  return TryPairs(ReadAnyTiles(Ps, count), count, [](int) { return true; });
}
