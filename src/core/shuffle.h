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
inline constexpr std::size_t kMaxShuffleDeck = 128;  // two words of the bits below

namespace shuffle_detail {
// round(x), halves to even, as nearbyint rounds in the default mode; 0 for no number or below 0.
// Worked out here: the library call would cost more than the rest of a draw. Below 2^23, adding
// 2^23 leaves no fraction bits, so the sum is rounded to a whole number in the default mode.
inline std::size_t RoundedIndex(float x) {
  if (!(x >= 0.0F)) return 0;
  if (x >= 0x1p23F) return static_cast<std::size_t>(-1);  // beyond any deck
  return static_cast<std::size_t>((x + 0x1p23F) - 0x1p23F);
}

// The entries still in the deck, one bit each in two words (kMaxShuffleDeck is 128): the scan for
// the next one is a bit search, and the words stay in registers through the whole shuffle.
class Remaining {
 public:
  // Every entry, then the empty ones taken out: decks are seldom anything but full.
  template <class Code>
  explicit Remaining(std::span<const Code> deck) {
    const std::size_t n = deck.size();
    low_ = n >= 64 ? ~std::uint64_t{0} : (std::uint64_t{1} << n) - 1;
    high_ = n <= 64 ? 0 : ~std::uint64_t{0} >> (128 - n);
    for (std::size_t j = 0; j < n; ++j) {
      if (deck[j].empty()) Take(j);
    }
  }
  // The first entry at or above k (below 128), else the first from the bottom; n when the deck
  // is empty. Without branches on k: the draws are random, so no predictor would guess them.
  std::size_t From(std::size_t k, std::size_t n) const {
    const std::uint64_t fromK = ~std::uint64_t{0} << (k % 64);
    const std::uint64_t kInLow = std::uint64_t{0} - static_cast<std::uint64_t>(k < 64);  // all ones or none
    const std::uint64_t lowAbove = low_ & fromK & kInLow;
    const std::uint64_t highAbove = high_ & (fromK | kInLow);
    if ((lowAbove | highAbove) != 0) return First(lowAbove, highAbove);
    if ((low_ | high_) != 0) return First(low_, high_);
    return n;
  }
  void Take(std::size_t j) {
    const std::uint64_t bit = std::uint64_t{1} << (j % 64);
    const std::uint64_t jInLow = std::uint64_t{0} - static_cast<std::uint64_t>(j < 64);
    low_ &= ~(bit & jInLow);
    high_ &= ~(bit & ~jInLow);
  }

 private:
  // The first set bit of two words that are not both empty: the word is chosen by a mask, and the
  // bit search given a word that is known not to be empty needs no test for it.
  static std::size_t First(std::uint64_t low, std::uint64_t high) {
    const std::uint64_t lowEmpty = std::uint64_t{0} - static_cast<std::uint64_t>(low == 0);
    const std::uint64_t word = (low & ~lowEmpty) | (high & lowEmpty);
    return static_cast<std::size_t>((64 & lowEmpty) + static_cast<std::uint64_t>(__builtin_ctzll(word)));
  }

  std::uint64_t low_ = 0;   // entries 0 to 63
  std::uint64_t high_ = 0;  // entries 64 to 127
};
}  // namespace shuffle_detail

template <class Code>
void ShuffleDeck(std::span<const Code> deck, std::span<Code> out, Random& random, float scale) {
  assert(deck.size() <= kMaxShuffleDeck);
  if (deck.size() > kMaxShuffleDeck) deck = deck.first(kMaxShuffleDeck);
  const std::size_t n = deck.size();
  shuffle_detail::Remaining remaining(deck);
  // Drawn a deck's worth at a time: one call to the generator instead of one per entry.
  std::array<float, kMaxShuffleDeck> draws;  // only the entries Fill wrote are read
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
