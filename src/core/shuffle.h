#pragma once
#include <cmath>
#include <cstddef>
#include <span>

#include "core/random.h"

// The game's one shuffle, used for the wall and the two side games: each draw r picks deck entry
// round(scale x r) (halves to even, clamped to the deck); a taken entry is resolved by scanning
// upward, then from the bottom. Entries are taken out by emptying them.
template <class Code>
void ShuffleDeck(std::span<Code> deck, std::span<Code> out, Random& random, float scale) {
  const std::size_t n = deck.size();
  for (std::size_t i = 0; i < out.size(); ++i) {
    const float product = scale * random.Next();
    auto k = static_cast<std::size_t>(std::nearbyint(product));
    if (k >= n) k = n - 1;
    std::size_t pick = n;
    for (std::size_t j = k; j < n && pick == n; ++j) {
      if (!deck[j].empty()) pick = j;
    }
    for (std::size_t j = 0; j <= k && pick == n; ++j) {
      if (!deck[j].empty()) pick = j;
    }
    if (pick == n) {
      out[i] = Code{};
      continue;
    }
    out[i] = deck[pick];
    deck[pick] = Code{};
  }
}
