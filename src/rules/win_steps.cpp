#include "rules/win_steps.h"

#include <initializer_list>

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

}  // namespace win_steps
