#include "rules/win_steps.h"

#include <array>
#include <cstddef>

namespace win_steps {
namespace {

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

}  // namespace

// Groups and shapes are taken off the front of the remainder, tile s being its tile 1.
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

namespace {

constexpr std::uint32_t Power3(int n) { return n == 0 ? 1 : 3 * Power3(n - 1); }

// Where the verdicts of remainders of `count` tiles start: 3, 6, 9 and 12 tiles, one after the other.
constexpr std::uint32_t RemainderTableOffset(int count) {
  std::uint32_t offset = 0;
  for (int c = 3; c < count; c += 3) offset += Power3(c - 1);
  return offset;
}

// The verdict of ReduceRemainder depends only on the relations among a remainder's tiles (the
// last tile's relation to the absent one past the end is always "apart"), three values each.
// So it is worked out once for every remainder of 3, 6, 9 and 12 tiles and looked up by the
// relations read as a base-3 number: 183,960 bits in all.
class RemainderVerdicts {
 public:
  RemainderVerdicts() {
    for (int count = 3; count <= 12; count += 3) {
      const int relations = count - 1;
      for (std::uint32_t index = 0; index < Power3(relations); ++index) {
        if (ReduceRemainder(RelationsOfIndex(index, relations), count)) Set(Offset(count) + index);
      }
    }
  }

  bool Complete(Relations r, int count) const {
    const std::uint32_t bit = Offset(count) + IndexOf(r, count - 1);
    return (bits_[bit / 64] >> (bit % 64)) & 1U;
  }

 private:
  static constexpr std::array<std::uint32_t, 5> kOffsets = {0, RemainderTableOffset(3), RemainderTableOffset(6),
                                                            RemainderTableOffset(9), RemainderTableOffset(12)};
  static constexpr std::uint32_t Offset(int count) { return kOffsets[static_cast<std::size_t>(count / 3)]; }
  static constexpr std::uint32_t kBits = RemainderTableOffset(15);

  void Set(std::uint32_t bit) { bits_[bit / 64] |= std::uint64_t{1} << (bit % 64); }

  static Relations RelationsOfIndex(std::uint32_t index, int relations) {
    Relations r = Relations{kApart} << (2 * relations);
    for (int k = 0; k < relations; ++k, index /= 3) r |= Relations{index % 3} << (2 * k);
    return r;
  }

  // Four relations (one byte of the packed word), the first lowest, as a base-3 number.
  static constexpr std::array<std::uint8_t, 256> kByteToBase3 = [] {
    std::array<std::uint8_t, 256> table{};
    for (unsigned b = 0; b < 256; ++b) {
      unsigned v = 0;
      for (int k = 3; k >= 0; --k) v = v * 3 + ((b >> (2 * k)) & 3U) % 3;
      table[b] = static_cast<std::uint8_t>(v);
    }
    return table;
  }();

  static std::uint32_t IndexOf(Relations r, int relations) {
    r &= (Relations{1} << (2 * relations)) - 1;
    return kByteToBase3[r & 0xFF] + 81U * kByteToBase3[(r >> 8) & 0xFF] + 6561U * kByteToBase3[(r >> 16) & 0xFF];
  }

  std::array<std::uint64_t, (kBits + 63) / 64> bits_{};
};

}  // namespace

bool RemainderComplete(Relations r, int count) {
  static const RemainderVerdicts verdicts;
  return verdicts.Complete(r, count);
}

}  // namespace win_steps
