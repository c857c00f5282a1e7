#include "core/seat_hand.h"

#include <bit>
#include <cstring>

#include "core/hand_ops.h"
#include "core/sort.h"
#include "core/tiles.h"

namespace {
std::uint32_t LowBits(int n) { return n > 0 ? (std::uint32_t{1} << n) - 1 : 0; }
std::uint64_t Bit(int value) { return std::uint64_t{1} << value; }

// The relations below `keep` stay; those from `from` on move to `to`.
std::uint32_t Spliced(std::uint32_t bits, int keep, int from, int to) {
  return (bits & LowBits(keep)) | (bits >> from) << to;
}
TileNeighbours Spliced(TileNeighbours r, int keep, int from, int to) {
  return {Spliced(r.equal, keep, from, to), Spliced(r.next, keep, from, to)};
}

// Sets relation i of two ascending tiles' values.
void Relate(TileNeighbours& r, int i, int low, int high) {
  r.equal |= std::uint32_t{high == low} << i;
  r.next |= std::uint32_t{high - low == 1} << i;
}

CountedTile TileAtPlace(const HandString& tiles, int i) { return ReadCountedTile(tiles.data() + 2 * i); }
}  // namespace

void SeatHand::assign(std::string_view tiles) {
  tiles_.assign(tiles);
  suits_.fill(0);
  held_ = 0;
  pairs_ = 0;
  fours_ = 0;
  neighbours_ = {};
  ordered_ = tiles_.size() % 2 == 0;
  int previous = 0;
  for (int i = 0; ordered_ && i < TileCount(tiles_); ++i) {
    const CountedTile tile = TileAtPlace(tiles_, i);
    ordered_ = tile.value > 0 && tile.value >= previous;
    if (!ordered_) break;
    if (i > 0) Relate(neighbours_, i - 1, previous, tile.value);
    count(tile, 1);
    previous = tile.value;
  }
}

void SeatHand::count(const CountedTile& tile, int change) {
  std::uint64_t& suit = suits_[tile.suit];
  const auto copies = static_cast<int>(suit >> tile.shift & kRankMask) + change;
  suit = (suit & ~(kRankMask << tile.shift)) | static_cast<std::uint64_t>(copies) << tile.shift;
  const std::uint64_t bit = Bit(tile.value);
  held_ = copies > 0 ? held_ | bit : held_ & ~bit;
  pairs_ = copies >= 2 ? pairs_ | bit : pairs_ & ~bit;
  fours_ = copies >= 4 ? fours_ | bit : fours_ & ~bit;
}

// The tile goes in at place `at` (from 0), after the tiles below it.
TileNeighbours SeatHand::neighboursWith(const CountedTile& tile, int at) const {
  TileNeighbours r = Spliced(neighbours_, at - 1, at, at + 1);
  if (const std::uint64_t below = held_ & (Bit(tile.value) - 1); below != 0) {
    Relate(r, at - 1, 63 - std::countl_zero(below), tile.value);
  }
  if (const std::uint64_t from = held_ >> tile.value; from != 0) {
    Relate(r, at, tile.value, tile.value + std::countr_zero(from));
  }
  return r;
}

void SeatHand::add(std::string_view code) {
  const CountedTile tile = ReadCountedTile(code);
  if (!ordered_ || tile.value == 0 || tiles_.size() + 2 > HandString::capacity()) {
    assign(WithTileSorted(tiles_, code));
    return;
  }
  const int at = tilesBelow(tile);
  neighbours_ = neighboursWith(tile, at);
  const std::size_t size = tiles_.size();
  const auto place = static_cast<std::size_t>(2 * at);
  tiles_.set_size(size + 2);
  char* chars = tiles_.buffer();
  std::memmove(chars + place + 2, chars + place, size - place);
  chars[place] = code[0];
  chars[place + 1] = code[1];
  count(tile, 1);
}

// Takes tiles first .. first + tiles - 1 (from 0) out of an ordered hand.
void SeatHand::cut(int first, int tiles) {
  const int n = TileCount(tiles_);
  TileNeighbours r = Spliced(neighbours_, first - 1, first + tiles, first);
  if (first > 0 && first + tiles < n) {
    Relate(r, first - 1, TileAtPlace(tiles_, first - 1).value, TileAtPlace(tiles_, first + tiles).value);
  }
  for (int k = 0; k < tiles; ++k) count(TileAtPlace(tiles_, first + k), -1);
  neighbours_ = r;
  tiles_.erase(static_cast<std::size_t>(2 * first), static_cast<std::size_t>(2 * tiles));
}

void SeatHand::takeOut(int i) {
  if (!ordered_) {
    HandString tiles = tiles_;
    TakeTileOut(tiles, i);
    assign(tiles);
    return;
  }
  if (i >= 1 && i <= TileCount(tiles_)) cut(i - 1, 1);
}

void SeatHand::removeCopies(std::string_view code, int n) {
  if (!ordered_) {
    HandString tiles = tiles_;
    RemoveCopies(tiles, code, n);
    assign(tiles);
    return;
  }
  const CountedTile tile = ReadCountedTile(code);
  if (n >= 1 && copies(tile) >= n) cut(tilesBelow(tile), n);
}

void SeatHand::sort() {
  if (!ordered_) assign(PaiXu(tiles_));
}
