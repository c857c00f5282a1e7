// Writes the winning-hand verdicts of every hand of real tiles in ascending order that can be
// complete, by the relation of each tile to the next (rules/win_verdicts.h), as a source file of
// the game library: `generate_win_verdicts OUTPUT`.
#include <cinttypes>
#include <cstdio>
#include <initializer_list>

#include "rules/win_steps.h"
#include "rules/win_verdicts.h"

namespace {

using win_steps::kApart;
using win_steps::kEqual;
using win_steps::kNext;
using win_steps::Relations;

// A hand being chosen relation by relation, `tiles` tiles so far. Only hands whose stretches
// between apart tiles can be complete are chosen: 3k tiles each up to the pair's stretch, which
// holds 3k + 2, then 3k each again.
struct PartHand {
  Relations relations = 0;
  std::uint32_t index = 0;
  int tiles = 1;
  int pairFrom = 0;  // the first tile of the pair's stretch (from 0)
  int pairTo = -1;   // one past its last tile, -1 while it is still open
};

// The steps on a whole hand: the tiles either side of a pair taken out relate as the steps
// across it add up, the tiles being in ascending order.
bool Complete(Relations relations, int count, int pairFrom, int pairTo) {
  const auto bridge = [&](int p) {
    const unsigned steps = win_steps::RelationAt(relations, p - 1) + win_steps::RelationAt(relations, p + 1);
    return steps <= kNext ? steps : kApart;
  };
  // Only a pair inside the pair's stretch, and one whose neighbours end up apart only where 3k
  // tiles of the stretch lie before it, can leave a remainder that splits into groups.
  const auto mayComplete = [&](int p) {
    return p >= pairFrom && p + 1 < pairTo && ((p - pairFrom) % 3 == 0 || bridge(p) != kApart);
  };
  return win_steps::AnyPairCompletes(relations, count, bridge, mayComplete);
}

void AddCompleteHands(win_verdicts::Bits& bits, int count) {
  const auto visit = [&](const auto& self, PartHand hand) -> void {
    const int i = hand.tiles - 1;  // the relation of the last tile so far to the next
    if (hand.tiles == count) {
      hand.relations |= Relations{kApart} << (2 * i);  // to the absent tile past the end
      if (Complete(hand.relations, count, hand.pairFrom, hand.pairTo < 0 ? count : hand.pairTo)) {
        const std::uint32_t bit = win_verdicts::kFirstBit[static_cast<std::size_t>(count)] + hand.index;
        bits[bit / 64] |= std::uint64_t{1} << (bit % 64);
      }
      return;
    }
    for (const unsigned relation : {kEqual, kNext, kApart}) {
      PartHand longer = hand;
      if (relation == kApart) {
        const int rest = hand.tiles % 3;
        if (rest == 1 || (rest == 0 && hand.pairTo >= 0)) continue;
        if (rest == 0) longer.pairFrom = hand.tiles;
        if (rest == 2 && hand.pairTo < 0) longer.pairTo = hand.tiles;
      }
      longer.relations |= Relations{relation} << (2 * i);
      longer.index += relation * win_verdicts::kRelationWeights[static_cast<std::size_t>(i)];
      ++longer.tiles;
      self(self, longer);
    }
  };
  visit(visit, PartHand{});
}

bool Write(const win_verdicts::Bits& bits, const char* path) {
  std::FILE* out = std::fopen(path, "w");
  if (out == nullptr) return false;
  std::fprintf(out, "// Written while building by generate_win_verdicts from the winning-hand steps.\n");
  std::fprintf(out, "#include \"rules/win_verdicts.h\"\n\nconst win_verdicts::Bits win_verdicts::kComplete = {\n");
  for (std::size_t i = 0; i < bits.size(); ++i) {
    std::fprintf(out, "0x%016" PRIx64 "U,%s", bits[i], i % 4 == 3 ? "\n" : " ");
  }
  std::fprintf(out, "};\n");
  const bool written = std::ferror(out) == 0;
  return std::fclose(out) == 0 && written;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: generate_win_verdicts OUTPUT\n");
    return 2;
  }
  win_verdicts::Bits bits{};
  for (int count = 5; count <= win_verdicts::kMaxTiles; count += 3) AddCompleteHands(bits, count);
  if (!Write(bits, argv[1])) {
    std::perror(argv[1]);
    return 1;
  }
  return 0;
}
