#pragma once
#include <algorithm>
#include <array>
#include <bit>
#include <cassert>
#include <cstddef>
#include <cstdint>
#include <span>

#include "core/random.h"

// The game's one shuffle, used for the wall and the two side games: each draw r picks deck entry
// round(scale x r) (halves to even, clamped to the deck); a taken entry is resolved by scanning
// upward, then from the bottom. Empty entries count as taken from the start. Decks hold at most
// kMaxShuffleDeck entries (the wall's 108 is the largest).
inline constexpr std::size_t kMaxShuffleDeck = 128;

namespace shuffle_detail {
// round(x), halves to even, as nearbyint rounds in the default mode; 0 for no number or below 0.
// Worked out here: the library call would cost more than the rest of a draw. Below 2^23, adding
// 2^23 leaves no fraction bits, so the sum is rounded to a whole number in the default mode.
inline std::size_t RoundedIndex(float x) {
  if (!(x >= 0.0F)) return 0;
  if (x >= 0x1p23F) return static_cast<std::size_t>(-1);  // beyond any deck
  return static_cast<std::size_t>((x + 0x1p23F) - 0x1p23F);
}

// The entries still in the deck, one bit each: the scan for the next one is a bit search.
class Remaining {
 public:
  template <class Code>
  explicit Remaining(std::span<const Code> deck) {
    for (std::size_t j = 0; j < deck.size(); ++j) {
      if (!deck[j].empty()) words_[j / 64] |= std::uint64_t{1} << (j % 64);
    }
  }
  // The first entry at or above k, else the first from the bottom; n when the deck is empty.
  std::size_t From(std::size_t k, std::size_t n) const {
    for (std::size_t w = k / 64; w < words_.size(); ++w) {
      const std::uint64_t above = w == k / 64 ? words_[w] >> (k % 64) << (k % 64) : words_[w];
      if (above != 0) return 64 * w + static_cast<std::size_t>(std::countr_zero(above));
    }
    for (std::size_t w = 0; w < words_.size(); ++w) {
      if (words_[w] != 0) return 64 * w + static_cast<std::size_t>(std::countr_zero(words_[w]));
    }
    return n;
  }
  void Take(std::size_t j) { words_[j / 64] &= ~(std::uint64_t{1} << (j % 64)); }

 private:
  std::array<std::uint64_t, kMaxShuffleDeck / 64> words_{};
};
}  // namespace shuffle_detail

template <class Code>
void ShuffleDeck(std::span<const Code> deck, std::span<Code> out, Random& random, float scale) {
  assert(deck.size() <= kMaxShuffleDeck);
  if (deck.size() > kMaxShuffleDeck) deck = deck.first(kMaxShuffleDeck);
  const std::size_t n = deck.size();
  shuffle_detail::Remaining remaining(deck);
  // Drawn a deck's worth at a time: one call to the generator instead of one per entry.
  std::array<float, kMaxShuffleDeck> draws{};
  for (std::size_t i = 0; i < out.size(); ++i) {
    const std::size_t draw = i % kMaxShuffleDeck;
    if (draw == 0) random.Fill(std::span(draws).first(std::min(kMaxShuffleDeck, out.size() - i)));
    std::size_t k = shuffle_detail::RoundedIndex(scale * draws[draw]);
    if (k >= n) k = n - 1;
    const std::size_t pick = remaining.From(k, n);
    if (pick == n) {
      out[i] = Code{};
      continue;
    }
    out[i] = deck[pick];
    remaining.Take(pick);
  }
}
