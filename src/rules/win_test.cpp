#include "rules/win_test.h"

#include <array>
#include <cstddef>
#include <cstdint>

#include "core/seat_hand.h"
#include "core/sort.h"
#include "core/tiles.h"
#include "rules/ordered_tiles.h"
#include "rules/win_steps.h"
#include "rules/win_verdicts.h"

// Every draw and every discard runs this test. The callers' hands are real tiles in ascending
// order, whose verdict is looked up (win_verdicts.h); any other string is worked through the
// steps on the relation of each tile to the next (win_steps.h).
namespace {

using win_steps::kApart;
using win_steps::kEqual;
using win_steps::kNext;
using win_steps::Relations;
constexpr int kMaxTiles = 14;

// Codes compare by key (0 for a tile past the end, which equals only another absent tile), runs
// by value (the code read as a number, 0 when absent).
struct Tile {
  std::uint32_t key = 0;
  int value = 0;
};
using AnyTiles = std::array<Tile, kMaxTiles + 1>;

unsigned Relation(const Tile& a, const Tile& b) {
  if (a.key == b.key) return kEqual;
  return b.value - a.value == 1 ? kNext : kApart;
}

AnyTiles ReadAnyTiles(std::string_view sortedHand, int count) {
  AnyTiles tiles{};
  for (int i = 0; i < count; ++i) {
    const char c1 = sortedHand[static_cast<std::size_t>(2 * i)];
    const char c2 = sortedHand[static_cast<std::size_t>(2 * i + 1)];
    const auto code = static_cast<std::uint32_t>(static_cast<unsigned char>(c1)) << 8 | static_cast<unsigned char>(c2);
    tiles[static_cast<std::size_t>(i)] = {code + 1, TileValue(c1, c2)};
  }
  return tiles;
}

// Out of line, so that the callers' hands do not pay for its stack frame.
[[gnu::noinline]] int AnyStringComplete(std::string_view sortedHand, int count) {
  const AnyTiles tiles = ReadAnyTiles(sortedHand, count);
  const auto at = [&](int i) { return tiles[static_cast<std::size_t>(i)]; };
  Relations hand = 0;
  for (int i = 0; i < count; ++i) hand |= Relations{Relation(at(i), at(i + 1))} << (2 * i);
  // The tiles either side of a pair are compared themselves: out of order, the steps across the
  // pair do not tell how they relate.
  const auto bridge = [&](int i) { return Relation(at(i - 1), at(i + 2)); };
  return win_steps::AnyPairCompletes(hand, count, bridge, [](int) { return true; }) ? 1 : 0;
}

[[gnu::always_inline]] inline int OrderedVerdict(TileNeighbours neighbours, std::size_t length) {
  if (!IsDueToDiscard(length)) return 0;
  if (length == 4) return static_cast<int>(neighbours.equal & 1U);
  return win_verdicts::Complete(neighbours, static_cast<int>(length / 2)) ? 1 : 0;
}

}  // namespace

int IsWinningHand(const SeatHand& hand) {
  if (!hand.ordered()) return IsWinningHand(hand.view());
  return hand.suitsMayComplete() ? OrderedVerdict(hand.neighbours(), hand.size()) : 0;
}

int IsWinningHandWith(const SeatHand& hand, std::string_view tile) {
  const CountedTile counted = ReadCountedTile(tile);
  if (!hand.ordered() || counted.value == 0 || hand.size() + 2 > HandString::capacity()) {
    return IsWinningHand(WithTileSorted(hand, tile));
  }
  if (!hand.suitsMayCompleteWith(counted)) return 0;
  return OrderedVerdict(hand.neighboursWith(counted), hand.size() + 2);
}

int IsWinningHand(std::string_view sortedHand) {
  if (!IsDueToDiscard(sortedHand.size())) return 0;
  if (sortedHand.size() == 4) return sortedHand.substr(0, 2) == sortedHand.substr(2, 2) ? 1 : 0;
  const int count = TileCount(sortedHand);
  if (const auto neighbours = ordered_tiles::Read(sortedHand))
    return win_verdicts::Complete(*neighbours, count) ? 1 : 0;
  return AnyStringComplete(sortedHand, count);
}
