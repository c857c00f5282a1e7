#include "core/seat_hand.h"

#include <bit>
#include <cstring>

#include "core/hand_ops.h"
#include "core/sort.h"
#include "core/tiles.h"

namespace {
using neighbour_bits::Relate;
using neighbour_bits::Spliced;

std::uint64_t Bit(int value) { return std::uint64_t{1} << value; }

CountedTile TileAtPlace(const HandString& tiles, int i) { return ReadCountedTile(tiles.data() + 2 * i); }
}  // namespace

void SeatHand::assign(std::string_view tiles) {
  tiles_.assign(tiles);
  suits_.fill(0);
  suitTiles_.fill(0);
  residues_ = 0;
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
    countIn(tile);
    previous = tile.value;
  }
}

void SeatHand::assignSorted(std::string_view tiles) {
  assign({});
  if (tiles.size() % 2 != 0 || tiles.size() > HandString::capacity()) {
    assign(SortTiles(tiles));
    return;
  }
  for (std::size_t i = 0; i < tiles.size(); i += 2) {
    const CountedTile tile = ReadCountedTile(tiles.data() + i);
    // Anything but real tiles is SortTiles's to order.
    if (tile.value == 0) {
      assign(SortTiles(tiles));
      return;
    }
    // Counted alone; the masks follow from the counts as the tiles are written out.
    suits_[tile.suit] += std::uint64_t{1} << tile.shift;
    ++suitTiles_[tile.suit];
    held_ |= Bit(tile.value);
  }
  for (std::size_t suit = 0; suit < 3; ++suit) updateResidue(suit);
  tiles_.set_size(tiles.size());
  char* out = tiles_.buffer();
  int placed = 0;
  for (std::uint64_t held = held_; held != 0; held &= held - 1) {
    const int value = std::countr_zero(held);
    const int n = copies(CountedTileOf(value));
    if (n >= 2) pairs_ |= Bit(value);
    if (n >= 4) fours_ |= Bit(value);
    if (placed > 0) Relate(neighbours_, placed - 1, TileValue(out[-2], out[-1]), value);
    for (int copy = n; copy > 0; --copy, ++placed) {
      if (copy > 1) Relate(neighbours_, placed, value, value);
      *out++ = static_cast<char>('0' + value / 10);
      *out++ = static_cast<char>('0' + value % 10);
    }
  }
}

void SeatHand::countIn(const CountedTile& tile) {
  std::uint64_t& suit = suits_[tile.suit];
  suit += std::uint64_t{1} << tile.shift;
  const std::uint64_t copies = suit >> tile.shift & kRankMask;
  ++suitTiles_[tile.suit];
  updateResidue(tile.suit);
  // Without branches: which mask changes depends on the tile, which no predictor guesses.
  const std::uint64_t bit = Bit(tile.value);
  held_ |= bit;
  pairs_ |= bit & (std::uint64_t{0} - (copies >= 2));
  fours_ |= bit & (std::uint64_t{0} - (copies >= 4));
}

void SeatHand::countOut(const CountedTile& tile, int n) {
  std::uint64_t& suit = suits_[tile.suit];
  suit -= static_cast<std::uint64_t>(n) << tile.shift;
  const std::uint64_t copies = suit >> tile.shift & kRankMask;
  suitTiles_[tile.suit] = static_cast<std::uint8_t>(suitTiles_[tile.suit] - n);
  updateResidue(tile.suit);
  const std::uint64_t bit = Bit(tile.value);
  held_ &= ~(bit & (std::uint64_t{0} - (copies < 1)));
  pairs_ &= ~(bit & (std::uint64_t{0} - (copies < 2)));
  fours_ &= ~(bit & (std::uint64_t{0} - (copies < 4)));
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
  countIn(tile);
}

// Takes tiles first .. first + tiles - 1 (from 0), copies of one tile, out of an ordered hand.
void SeatHand::cut(int first, int tiles) {
  const int n = TileCount(tiles_);
  TileNeighbours r = Spliced(neighbours_, first - 1, first + tiles, first);
  if (first > 0 && first + tiles < n) {
    Relate(r, first - 1, TileAtPlace(tiles_, first - 1).value, TileAtPlace(tiles_, first + tiles).value);
  }
  countOut(TileAtPlace(tiles_, first), tiles);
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
  if (!ordered_) assign(SortTiles(tiles_));
}
