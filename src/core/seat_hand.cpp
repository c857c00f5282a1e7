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

// The value of tile i (from 0) of an ordered hand, whose characters are all digits.
int ValueAtPlace(const HandString& tiles, int i) {
  const char* code = tiles.data() + 2 * i;
  return 10 * (code[0] - '0') + (code[1] - '0');
}

// Each value's code four times over: the deal writes a value's copies with one store.
constexpr std::array<std::array<char, 8>, 60> kFourCopies = [] {
  std::array<std::array<char, 8>, 60> codes{};
  for (std::size_t value = 0; value < codes.size(); ++value) {
    for (std::size_t copy = 0; copy < 4; ++copy) {
      codes[value][2 * copy] = static_cast<char>('0' + value / 10);
      codes[value][2 * copy + 1] = static_cast<char>('0' + value % 10);
    }
  }
  return codes;
}();

// Moves the characters from `from` on to `to` within a hand's buffer. Copies of a fixed size
// through a scratch twice the buffer's width, where a copy of the tail's own length would branch
// on a length that changes with every tile.
[[gnu::always_inline]] inline void MoveTail(HandString& tiles, std::size_t from, std::size_t to) {
  constexpr std::size_t kWidth = HandString::capacity();
  std::array<char, 2 * kWidth> before{};
  std::memcpy(before.data(), tiles.data(), kWidth);
  std::array<char, 2 * kWidth> after = before;
  std::memcpy(after.data() + to, before.data() + from, kWidth);
  std::memcpy(tiles.buffer(), after.data(), kWidth);
}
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

// The counts alone, kept in locals while the codes are read; the masks follow from them as the
// tiles are written out.
struct SeatHand::DealtCounts {
  std::array<std::uint64_t, 3> suits{};
  std::array<std::uint8_t, 3> suitTiles{};
  std::uint64_t held = 0;

  // False for a code that is not a real tile.
  bool add(const char* code) {
    const CountedTile tile = ReadCountedTile(code);
    suits[tile.suit] += std::uint64_t{1} << tile.shift;
    ++suitTiles[tile.suit];
    held |= Bit(tile.value);
    return tile.value != 0;
  }
};

void SeatHand::assignSorted(std::string_view tiles) {
  DealtCounts dealt;
  bool real = tiles.size() % 2 == 0 && tiles.size() <= HandString::capacity();
  for (std::size_t i = 0; real && i < tiles.size(); i += 2) real = dealt.add(tiles.data() + i);
  // Anything but real tiles is SortTiles's to order.
  if (!real) return assign(SortTiles(tiles));
  writeOutCounts(dealt);
}

void SeatHand::assignSorted(std::span<const TileCode> tiles) {
  DealtCounts dealt;
  bool real = 2 * tiles.size() <= HandString::capacity();
  for (std::size_t i = 0; real && i < tiles.size(); ++i) real = tiles[i].size() == 2 && dealt.add(tiles[i].data());
  if (real) return writeOutCounts(dealt);
  HandString joined;
  for (const TileCode& code : tiles) joined.append(code);
  assignSorted(joined.view());
}

// The string, the masks and the relations of the counted tiles, in ascending order. The copies of
// a value are written four at a time into a buffer with room to spare past the last tile; the
// masks are built in locals, which the writes to the buffer cannot be taken to change.
void SeatHand::writeOutCounts(const DealtCounts& dealt) {
  suits_ = dealt.suits;
  suitTiles_ = dealt.suitTiles;
  held_ = dealt.held;
  std::array<char, HandString::capacity() + 8> out{};
  std::uint64_t pairs = 0;
  std::uint64_t fours = 0;
  TileNeighbours neighbours;
  int placed = 0;
  int previous = 0;
  for (std::size_t suit = 0; suit < 3; ++suit) {
    const int first = static_cast<int>(20 * suit + 11);
    for (std::uint64_t ranks = held_ >> first & 0x1FF; ranks != 0; ranks &= ranks - 1) {
      const int rank = std::countr_zero(ranks);
      const int value = first + rank;
      const int n = static_cast<int>(suits_[suit] >> (7 * rank) & kRankMask);
      pairs |= Bit(value) & (std::uint64_t{0} - (n >= 2));
      fours |= Bit(value) & (std::uint64_t{0} - (n >= 4));
      if (placed > 0) Relate(neighbours, placed - 1, previous, value);
      neighbours.equal |= ((std::uint32_t{1} << (n - 1)) - 1) << placed;
      for (int copy = 0; copy < n; copy += 4) {
        std::memcpy(out.data() + 2 * (placed + copy), kFourCopies[static_cast<std::size_t>(value)].data(), 8);
      }
      placed += n;
      previous = value;
    }
    updateResidue(suit);
  }
  pairs_ = pairs;
  fours_ = fours;
  neighbours_ = neighbours;
  ordered_ = true;
  tiles_.set_size(static_cast<std::size_t>(2 * placed));
  std::memcpy(tiles_.buffer(), out.data(), HandString::capacity());
}

void SeatHand::add(std::string_view code) {
  const CountedTile tile = ReadCountedTile(code);
  if (!ordered_ || tile.value == 0 || tiles_.size() + 2 > HandString::capacity()) {
    assign(WithTileSorted(tiles_, code));
    return;
  }
  const int at = tilesBelow(tile);
  neighbours_ = neighboursWith(tile, at);
  const auto place = static_cast<std::size_t>(2 * at);
  MoveTail(tiles_, place, place + 2);
  tiles_.set_size(tiles_.size() + 2);
  char* chars = tiles_.buffer();
  chars[place] = code[0];
  chars[place + 1] = code[1];
  countIn(tile);
}

// Takes tiles first .. first + tiles - 1 (from 0), copies of the tile, out of an ordered hand.
void SeatHand::cut(CountedTile tile, int first, int tiles) {
  const int n = TileCount(tiles_);
  TileNeighbours r = Spliced(neighbours_, first - 1, first + tiles, first);
  if (first > 0 && first + tiles < n) Relate(r, first - 1, ValueAtPlace(tiles_, first - 1), ValueAtPlace(tiles_, first + tiles));
  countOut(tile, tiles);
  neighbours_ = r;
  MoveTail(tiles_, static_cast<std::size_t>(2 * (first + tiles)), static_cast<std::size_t>(2 * first));
  tiles_.resize(tiles_.size() - static_cast<std::size_t>(2 * tiles));
}

void SeatHand::takeOut(int i) {
  if (!ordered_) {
    HandString tiles = tiles_;
    TakeTileOut(tiles, i);
    assign(tiles);
    return;
  }
  if (i >= 1 && i <= TileCount(tiles_)) cut(TileAtPlace(tiles_, i - 1), i - 1, 1);
}

void SeatHand::removeCopies(std::string_view code, int n) {
  if (!ordered_) {
    HandString tiles = tiles_;
    RemoveCopies(tiles, code, n);
    assign(tiles);
    return;
  }
  const CountedTile tile = ReadCountedTile(code);
  if (n >= 1 && copies(tile) >= n) cut(tile, tilesBelow(tile), n);
}

void SeatHand::sort() {
  if (!ordered_) assign(SortTiles(tiles_));
}
