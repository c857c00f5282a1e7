#pragma once
#include <array>
#include <cstddef>
#include <cstdint>

#include "rules/ordered_tiles.h"

// The verdict of the winning-hand steps on a hand of real tiles in ascending order, looked up by
// the relation of each tile to the next.
//
// Such a hand's verdict depends on those relations alone: with the tiles ascending, the tiles
// either side of a pair taken out are equal, next or apart as the two steps across the pair add
// up. No group spans two apart tiles, so a hand can only be complete when the stretches between
// apart tiles hold 3k tiles each but for one, the pair's, of 3k + 2. Counting tiles from 1, a
// stretch then never ends after tile 1, 4, 7, 10 or 13: the relation there is equal or next, one
// bit, and elsewhere one of three. Read as a number of those mixed digits, the relations of a
// 14-tile hand index 2^5 * 3^8 verdicts.
namespace win_verdicts {

using ordered_tiles::Neighbours;
inline constexpr int kMaxTiles = 14;

// Relation i (tiles i and i + 1 from 0) is a digit worth kRelationWeights[i], so a hand of n tiles
// has kRelationWeights[n - 1] verdicts.
inline constexpr std::array<std::uint32_t, kMaxTiles> kRelationWeights = [] {
  std::array<std::uint32_t, kMaxTiles> weights{1};
  for (std::size_t i = 1; i < weights.size(); ++i) weights[i] = weights[i - 1] * ((i - 1) % 3 == 0 ? 2 : 3);
  return weights;
}();
inline constexpr std::uint32_t kOneDigitPlaces = 0b1'001'001'001'001;

// The verdicts of 5, 8, 11 and 14 tiles, one after the other.
inline constexpr std::array<std::uint32_t, kMaxTiles + 1> kFirstBit = [] {
  std::array<std::uint32_t, kMaxTiles + 1> first{};
  for (std::size_t count = 8; count <= kMaxTiles; count += 3) first[count] = first[count - 3] + kRelationWeights[count - 4];
  return first;
}();
inline constexpr std::uint32_t kBits = kFirstBit[kMaxTiles] + kRelationWeights[kMaxTiles - 1];
using Bits = std::array<std::uint64_t, (kBits + 63) / 64>;

// Worked out from the steps while the program is built (tools/generate_win_verdicts.cpp).
extern const Bits kComplete;

// The weights of a set of relations, seven at a time.
inline constexpr auto kChunkWeights = [] {
  std::array<std::array<std::uint32_t, 128>, 2> weights{};
  for (std::size_t chunk = 0; chunk < 2; ++chunk) {
    for (std::uint32_t set = 0; set < 128; ++set) {
      for (std::size_t i = 0; i < 7; ++i) {
        if ((set >> i) & 1U) weights[chunk][set] += kRelationWeights[7 * chunk + i];
      }
    }
  }
  return weights;
}();
inline std::uint32_t Digits(std::uint32_t set) { return kChunkWeights[0][set & 127U] + kChunkWeights[1][set >> 7]; }

// For a hand of 5, 8, 11 or 14 tiles.
inline bool Complete(Neighbours neighbours, int count) {
  const std::uint32_t apart = ~(neighbours.equal | neighbours.next) & ordered_tiles::LowBits(count - 1);
  // Looked up even when a stretch ends in a one-digit place, with that digit left out: about half
  // of all hands one tile from complete do, and a branch on it would be guessed wrong as often.
  const std::uint32_t bit =
      kFirstBit[static_cast<std::size_t>(count)] + Digits(neighbours.next) + 2 * Digits(apart & ~kOneDigitPlaces);
  return (kComplete[bit / 64] >> (bit % 64) & 1U & static_cast<unsigned>((apart & kOneDigitPlaces) == 0)) != 0;
}

}  // namespace win_verdicts
