#pragma once
#include <algorithm>
#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>

#include "core/inline_string.h"
#include "core/tile_neighbours.h"

// A real tile (suit 1, 3 or 5, rank 1 to 9) and its place in a hand's counts; value 0 for any
// other code.
// Three bytes, so that it is passed and returned in a register.
struct CountedTile {
  std::uint8_t value = 0;  // the code read as a number, 11 to 59
  std::uint8_t suit = 0;   // 0 to 2
  std::uint8_t shift = 0;  // of the rank's field in its suit's word
};

namespace counted_tiles {
// By (first digit - 1) x 9 + (second digit - 1), for first digits 1 to 5; the even ones are no
// suit. Looked up: the hands read a tile this way on every draw, discard and claim.
inline constexpr std::array<CountedTile, 45> kByDigits = [] {
  std::array<CountedTile, 45> tiles{};
  for (unsigned suit = 0; suit < 5; suit += 2) {
    for (unsigned rank = 0; rank < 9; ++rank) {
      tiles[9 * suit + rank] = {static_cast<std::uint8_t>(10 * suit + rank + 11), static_cast<std::uint8_t>(suit / 2),
                                static_cast<std::uint8_t>(7 * rank)};
    }
  }
  return tiles;
}();
}  // namespace counted_tiles

inline CountedTile ReadCountedTile(const char* code) {
  const unsigned suit = static_cast<unsigned>(static_cast<unsigned char>(code[0]) - '1');
  const unsigned rank = static_cast<unsigned>(static_cast<unsigned char>(code[1]) - '1');
  if (suit > 4 || rank > 8) return {};
  return counted_tiles::kByDigits[9 * suit + rank];
}
inline CountedTile ReadCountedTile(std::string_view code) {
  return code.size() == 2 ? ReadCountedTile(code.data()) : CountedTile{};
}
// The real tile of a value 11 to 59.
inline CountedTile CountedTileOf(int value) {
  return {static_cast<std::uint8_t>(value), static_cast<std::uint8_t>(value / 20), static_cast<std::uint8_t>(7 * (value % 20 - 11))};
}

namespace suit_shapes {
// The steps take no pair, group or shape across two suits, so a complete hand holds 3k tiles of
// every suit but the pair's, which holds 3k + 2. Indexed by the three suits' tile counts modulo
// 3, two bits each: bit s, one more tile of suit s leaves such a shape; bit 3, the counts as they
// are do.
inline constexpr std::array<std::uint8_t, 64> kRoomForWin = [] {
  const auto shaped = [](unsigned a, unsigned b, unsigned c) {
    return (a == 2 && b == 0 && c == 0) || (a == 0 && b == 2 && c == 0) || (a == 0 && b == 0 && c == 2);
  };
  std::array<std::uint8_t, 64> room{};
  for (unsigned a = 0; a < 3; ++a) {
    for (unsigned b = 0; b < 3; ++b) {
      for (unsigned c = 0; c < 3; ++c) {
        room[a | b << 2 | c << 4] = static_cast<std::uint8_t>(
            shaped((a + 1) % 3, b, c) | shaped(a, (b + 1) % 3, c) << 1 | shaped(a, b, (c + 1) % 3) << 2 | shaped(a, b, c) << 3);
      }
    }
  }
  return room;
}();
}  // namespace suit_shapes

namespace neighbour_bits {
// Without a branch: n is below 1 whenever a tile goes in or out at the bottom of a hand, which no
// predictor guesses.
inline std::uint32_t LowBits(int n) { return static_cast<std::uint32_t>((std::uint64_t{1} << std::max(n, 0)) - 1); }

// The relations below `keep` stay; those from `from` on move to `to`.
inline TileNeighbours Spliced(TileNeighbours r, int keep, int from, int to) {
  const auto splice = [&](std::uint32_t bits) { return (bits & LowBits(keep)) | (bits >> from) << to; };
  return {splice(r.equal), splice(r.next)};
}

// Sets relation i of two ascending tiles' values.
inline void Relate(TileNeighbours& r, int i, int low, int high) {
  r.equal |= std::uint32_t{high == low} << i;
  r.next |= std::uint32_t{high - low == 1} << i;
}
}  // namespace neighbour_bits

// A seat's concealed tiles: the hand string the rules read, with the count of each tile and the
// relation of each tile to the next kept beside it and updated with it, so that claims and win
// checks on every discard read counts instead of scanning the string.
//
// The counts describe an ordered hand: every tile real and the tiles ascending, which is every
// hand in play. Any other string (a test's, a shown hand's) is held as it is and left to the
// string routines.
class SeatHand {
 public:
  SeatHand() = default;
  explicit SeatHand(std::string_view tiles) { assign(tiles); }
  SeatHand& operator=(std::string_view tiles) {
    assign(tiles);
    return *this;
  }

  void assign(std::string_view tiles);
  // The tiles in ascending order, as SortTiles orders them: a deal, counted and written out in order.
  void assignSorted(std::string_view tiles);
  // The same from the codes one by one, as a deal takes them from the wall: no string is
  // joined first unless a code is not a real tile.
  void assignSorted(std::span<const TileCode> tiles);
  void clear() { assign({}); }
  // The string operations of the hand, with the effect of AddTile, TakeTileOut and RemoveCopies
  // on the string (core/hand_ops.h).
  void add(std::string_view code);
  void takeOut(int i);  // i counts from 1
  void removeCopies(std::string_view code, int n);
  // Sorts a hand that is out of order, as SortTiles would; an ordered hand is already sorted.
  void sort();

  const HandString& tiles() const { return tiles_; }
  std::string_view view() const { return tiles_.view(); }
  operator std::string_view() const { return tiles_.view(); }  // NOLINT: read like its string
  std::size_t size() const { return tiles_.size(); }
  bool empty() const { return tiles_.empty(); }
  char operator[](std::size_t i) const { return tiles_[i]; }
  friend bool operator==(const SeatHand& a, std::string_view b) { return a.view() == b; }

  bool ordered() const { return ordered_; }
  // For an ordered hand only:
  int copies(CountedTile tile) const {
    return tile.value == 0 ? 0 : static_cast<int>(suits_[tile.suit] >> tile.shift & kRankMask);
  }
  std::uint64_t held() const { return held_; }    // bit v: a tile of value v is held
  std::uint64_t pairs() const { return pairs_; }  // bit v: two or more of them
  std::uint64_t fours() const { return fours_; }  // bit v: four or more of them
  // How many tiles lie below the tile, which is its place (from 0) once sorted in.
  int tilesBelow(CountedTile tile) const {
    // The lower suits' counts picked without a loop: the suit is the draw's, no predictor knows it.
    const int lowerSuits = (tile.suit > 0 ? suitTiles_[0] : 0) + (tile.suit > 1 ? suitTiles_[1] : 0);
    return lowerSuits + Total(suits_[tile.suit] & ((std::uint64_t{1} << tile.shift) - 1));
  }
  // Whether the suits' tile counts leave room for a complete hand, as it is or with the (real)
  // tile added: a quick no for most hands tested on a discard.
  bool suitsMayComplete() const { return (roomForWin() >> 3 & 1U) != 0; }
  bool suitsMayCompleteWith(CountedTile tile) const { return (roomForWin() >> tile.suit & 1U) != 0; }
  TileNeighbours neighbours() const { return neighbours_; }
  // The neighbours once the (real) tile is sorted in.
  [[gnu::always_inline]] TileNeighbours neighboursWith(CountedTile tile) const { return neighboursWith(tile, tilesBelow(tile)); }

 private:
  // Seven bits a rank, ranks 1 to 9 of one suit in one word: a sum of the fields never carries.
  static constexpr std::uint64_t kRankMask = 0x7F;
  static constexpr std::uint64_t kEveryRank = 0x0102040810204081;  // 1 in each of the nine fields
  // The sum of a suit word's fields lands in the ninth field.
  static int Total(std::uint64_t suit) { return static_cast<int>((suit * kEveryRank) >> 56 & kRankMask); }

  TileNeighbours neighboursWith(CountedTile tile, int at) const;
  unsigned roomForWin() const {
    return suit_shapes::kRoomForWin[residues_];
  }
  void updateResidue(std::size_t suit) {
    const auto shift = static_cast<unsigned>(2 * suit);
    residues_ = static_cast<std::uint8_t>((residues_ & ~(3U << shift)) | (suitTiles_[suit] % 3U) << shift);
  }
  // Without branches: which mask changes depends on the tile, which no predictor guesses.
  void countIn(CountedTile tile) {
    std::uint64_t& suit = suits_[tile.suit];
    suit += std::uint64_t{1} << tile.shift;
    const std::uint64_t copies = suit >> tile.shift & kRankMask;
    ++suitTiles_[tile.suit];
    updateResidue(tile.suit);
    const std::uint64_t bit = std::uint64_t{1} << tile.value;
    held_ |= bit;
    pairs_ |= bit & (std::uint64_t{0} - (copies >= 2));
    fours_ |= bit & (std::uint64_t{0} - (copies >= 4));
  }
  void countOut(CountedTile tile, int n) {
    std::uint64_t& suit = suits_[tile.suit];
    suit -= static_cast<std::uint64_t>(n) << tile.shift;
    const std::uint64_t copies = suit >> tile.shift & kRankMask;
    suitTiles_[tile.suit] = static_cast<std::uint8_t>(suitTiles_[tile.suit] - n);
    updateResidue(tile.suit);
    const std::uint64_t bit = std::uint64_t{1} << tile.value;
    held_ &= ~(bit & (std::uint64_t{0} - (copies < 1)));
    pairs_ &= ~(bit & (std::uint64_t{0} - (copies < 2)));
    fours_ &= ~(bit & (std::uint64_t{0} - (copies < 4)));
  }
  void cut(CountedTile tile, int first, int tiles);
  struct DealtCounts;
  void writeOutCounts(const DealtCounts& dealt);

  HandString tiles_;
  std::array<std::uint64_t, 3> suits_{};  // copies of each tile, by suit
  std::array<std::uint8_t, 3> suitTiles_{};
  std::uint8_t residues_ = 0;  // each suit's tile count modulo 3, two bits a suit
  std::uint64_t held_ = 0;
  std::uint64_t pairs_ = 0;
  std::uint64_t fours_ = 0;
  TileNeighbours neighbours_;
  bool ordered_ = true;
};

// The tile goes in at place `at` (from 0), after the tiles below it; asked on every discard.
inline TileNeighbours SeatHand::neighboursWith(CountedTile tile, int at) const {
  using namespace neighbour_bits;
  TileNeighbours r = Spliced(neighbours_, at - 1, at, at + 1);
  if (const std::uint64_t below = held_ & ((std::uint64_t{1} << tile.value) - 1); below != 0) {
    Relate(r, at - 1, 63 - std::countl_zero(below), tile.value);
  }
  if (const std::uint64_t from = held_ >> tile.value; from != 0) {
    Relate(r, at, tile.value, tile.value + std::countr_zero(from));
  }
  return r;
}
