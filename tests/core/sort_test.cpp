#include "core/sort.h"

#include <gtest/gtest.h>

#include <random>
#include <string>

namespace {
// The game's selection sort, step by step: the oracle the fast sort must match on every input.
std::string SelectionSort(const std::string& s) {
  const std::size_t n = s.size() / 2;
  std::string work = s.substr(0, 2 * n);
  std::string out;
  for (std::size_t place = 0; place < n; ++place) {
    std::string best = "99";
    std::size_t bestPos = 0;
    for (std::size_t j = 0; j < n; ++j) {
      if (work.compare(2 * j, 2, best) <= 0) {
        best = work.substr(2 * j, 2);
        bestPos = j;
      }
    }
    out += work.substr(2 * bestPos, 2);
    work.replace(2 * bestPos, 2, "99");
  }
  return out;
}

TEST(SortTiles, SortsHandsAscending) {
  EXPECT_EQ(SortTiles("").view(), "");
  EXPECT_EQ(SortTiles("5911311131").view(), "1111313159");
  EXPECT_EQ(SortTiles("1111313159").view(), "1111313159");
  EXPECT_EQ(SortTiles("59113").view(), "1159");  // an odd length loses its last character
}

// Codes above "99" are never picked by comparison, so the used mark takes their place.
TEST(SortTiles, MatchesTheSelectionSortOnOddInputs) {
  for (const char* s : {"a1", "a111", "11a1", "a1b2", "99a1", "9911", "1:", ":1a1", "0011", "  11"}) {
    EXPECT_EQ(SortTiles(s).view(), SelectionSort(s)) << s;
  }
}

TEST(SortTiles, MatchesTheSelectionSortOnRandomStrings) {
  std::mt19937 gen(7);
  const std::string alphabet = "0135799:a ";
  for (int round = 0; round < 20000; ++round) {
    std::string s;
    const int length = static_cast<int>(gen() % 31);
    for (int i = 0; i < length; ++i) s += alphabet[gen() % alphabet.size()];
    ASSERT_EQ(SortTiles(s).view(), SelectionSort(s)) << s;
  }
}
}  // namespace

namespace {
TEST(WithTileSorted, EqualsSortingTheJoinedString) {
  std::mt19937 gen(11);
  const std::string alphabet = "135799:";
  for (int round = 0; round < 20000; ++round) {
    std::string hand;
    const int tiles = static_cast<int>(gen() % 15);
    for (int i = 0; i < 2 * tiles; ++i) hand += alphabet[gen() % alphabet.size()];
    if (gen() % 2 == 0) hand = SortTiles(hand).str();  // mostly ordered hands, as in play
    std::string tile = {alphabet[gen() % alphabet.size()], alphabet[gen() % alphabet.size()]};
    ASSERT_EQ(WithTileSorted(hand, tile).view(), SortTiles(hand + tile).view()) << hand << " + " << tile;
  }
}
}  // namespace
