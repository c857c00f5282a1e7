#pragma once
#include <cassert>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <optional>
#include <string_view>

#include "core/tile_neighbours.h"
#include "core/tiles.h"

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

// A hand string read at once into the relation of each tile to the next, for the winning-hand
// test that every draw and discard runs.
namespace ordered_tiles {

using Neighbours = TileNeighbours;

inline constexpr std::uint32_t LowBits(int n) { return (std::uint32_t{1} << n) - 1; }

// The neighbours of a hand of 5 to 14 tiles (10, 16, 22 or 28 characters) whose codes are all
// tiles of the set, in ascending order; nothing for any other string. Tile by tile, for machines
// without 16-byte vector instructions and as the measure of Read below.
inline std::optional<Neighbours> ReadOneByOne(std::string_view sortedHand) {
  const int count = TileCount(sortedHand);
  Neighbours neighbours;
  int previous = 0;
  for (int i = 0; i < count; ++i) {
    const char suit = sortedHand[static_cast<std::size_t>(2 * i)];
    const char rank = sortedHand[static_cast<std::size_t>(2 * i + 1)];
    if ((suit != '1' && suit != '3' && suit != '5') || rank < '1' || rank > '9') return std::nullopt;
    const int value = TileValue(suit, rank);
    if (i > 0) {
      const int step = value - previous;
      if (step < 0) return std::nullopt;
      neighbours.equal |= std::uint32_t{step == 0} << (i - 1);
      neighbours.next |= std::uint32_t{step == 1} << (i - 1);
    }
    previous = value;
  }
  return neighbours;
}

#if defined(__SSE2__)
namespace lanes {

// Tiles 1 to 8 and 9 to 16, one per 16-bit lane with its suit character in the low byte; lanes
// past the last tile hold 0. The loads stay inside the string.
struct Tiles {
  __m128i low;
  __m128i high;
};

inline __m128i Load8(const char* p) { return _mm_loadl_epi64(reinterpret_cast<const __m128i*>(p)); }
inline __m128i Load16(const char* p) { return _mm_loadu_si128(reinterpret_cast<const __m128i*>(p)); }

inline Tiles Load(std::string_view sortedHand) {
  const char* p = sortedHand.data();
  const __m128i none = _mm_setzero_si128();
  switch (sortedHand.size()) {
    case 10: {
      std::uint16_t fifth = 0;
      std::memcpy(&fifth, p + 8, 2);
      return {_mm_insert_epi16(Load8(p), fifth, 4), none};
    }
    case 16: return {Load16(p), none};
    case 22: return {Load16(p), _mm_srli_si128(Load8(p + 14), 2)};
    default: return {Load16(p), _mm_srli_si128(Load16(p + 12), 4)};
  }
}

inline __m128i Suits(__m128i tiles) { return _mm_and_si128(tiles, _mm_set1_epi16(0xFF)); }
inline __m128i Ranks(__m128i tiles) { return _mm_srli_epi16(tiles, 8); }

// All ones in the lane of a real tile: suit '1', '3' or '5', rank '1' to '9'.
inline __m128i Real(__m128i tiles) {
  const __m128i suits = Suits(tiles);
  const __m128i suitOk = _mm_or_si128(_mm_or_si128(_mm_cmpeq_epi16(suits, _mm_set1_epi16('1')),
                                                   _mm_cmpeq_epi16(suits, _mm_set1_epi16('3'))),
                                      _mm_cmpeq_epi16(suits, _mm_set1_epi16('5')));
  const __m128i ranks = Ranks(tiles);
  return _mm_and_si128(suitOk, _mm_and_si128(_mm_cmpgt_epi16(ranks, _mm_set1_epi16('0')),
                                             _mm_cmplt_epi16(ranks, _mm_set1_epi16('9' + 1))));
}

// The code read as a number, as TileValue reads a real tile.
inline __m128i Values(__m128i tiles) {
  const __m128i tens = _mm_mullo_epi16(Suits(tiles), _mm_set1_epi16(10));
  return _mm_sub_epi16(_mm_add_epi16(tens, Ranks(tiles)), _mm_set1_epi16(11 * '0'));
}

// One bit per lane, tiles 1 to 16.
inline std::uint32_t Bits(__m128i low, __m128i high) {
  return static_cast<std::uint32_t>(_mm_movemask_epi8(_mm_packs_epi16(low, high)));
}

}  // namespace lanes

// ReadOneByOne, all tiles at once; inlined, so that the answer stays in registers.
[[gnu::always_inline]] inline std::optional<Neighbours> Read(std::string_view sortedHand) {
  using namespace lanes;
  assert(IsDueToDiscard(sortedHand.size()) && sortedHand.size() > 4);
  const int count = TileCount(sortedHand);
  const Tiles tiles = Load(sortedHand);
  const __m128i low = Values(tiles.low);
  const __m128i high = Values(tiles.high);
  const __m128i stepLow = _mm_sub_epi16(_mm_or_si128(_mm_srli_si128(low, 2), _mm_slli_si128(high, 14)), low);
  const __m128i stepHigh = _mm_sub_epi16(_mm_srli_si128(high, 2), high);
  const __m128i zero = _mm_setzero_si128();
  const __m128i one = _mm_set1_epi16(1);
  const std::uint32_t pairs = LowBits(count - 1);
  const std::uint32_t notReal = ~Bits(Real(tiles.low), Real(tiles.high)) & LowBits(count);
  const std::uint32_t down = Bits(_mm_cmplt_epi16(stepLow, zero), _mm_cmplt_epi16(stepHigh, zero)) & pairs;
  if ((notReal | down) != 0) return std::nullopt;
  return Neighbours{Bits(_mm_cmpeq_epi16(stepLow, zero), _mm_cmpeq_epi16(stepHigh, zero)) & pairs,
                    Bits(_mm_cmpeq_epi16(stepLow, one), _mm_cmpeq_epi16(stepHigh, one)) & pairs};
}
#else
inline std::optional<Neighbours> Read(std::string_view sortedHand) { return ReadOneByOne(sortedHand); }
#endif

}  // namespace ordered_tiles
