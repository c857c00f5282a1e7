#include "rules/win_verdicts.h"

#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <iostream>
#include <optional>
#include <string>

#include "rules/win_oracles.h"
#include "rules/win_steps.h"
#include "rules/win_test.h"

namespace {

using win_steps::kApart;
using win_steps::kEqual;
using win_steps::kNext;
using win_steps::Relations;

// Every relation of each tile to the next for hands of `count` tiles, as the steps' word (the
// last tile apart from the absent one after it) and as the hand reader gives them.
void ForEachRelationWord(int count, const std::function<void(Relations, ordered_tiles::Neighbours)>& visit) {
  std::array<unsigned, win_verdicts::kMaxTiles> digits{};
  for (;;) {
    Relations relations = Relations{kApart} << (2 * (count - 1));
    ordered_tiles::Neighbours neighbours;
    for (int i = 0; i + 1 < count; ++i) {
      const unsigned relation = digits[static_cast<std::size_t>(i)];
      relations |= Relations{relation} << (2 * i);
      neighbours.equal |= std::uint32_t{relation == kEqual} << i;
      neighbours.next |= std::uint32_t{relation == kNext} << i;
    }
    visit(relations, neighbours);
    int i = 0;
    while (i + 1 < count && digits[static_cast<std::size_t>(i)] == kApart) digits[static_cast<std::size_t>(i++)] = kEqual;
    if (i + 1 == count) return;
    ++digits[static_cast<std::size_t>(i)];
  }
}

// The steps on an ascending hand given by its relations, every pair candidate tried.
bool StepsComplete(Relations relations, int count) {
  const auto bridge = [&](int p) {
    const unsigned steps = win_steps::RelationAt(relations, p - 1) + win_steps::RelationAt(relations, p + 1);
    return steps <= kNext ? steps : kApart;
  };
  return win_steps::AnyPairCompletes(relations, count, bridge, [](int) { return true; });
}

// The table leaves out hands that cannot be complete and tries only some pairs; no word may
// come out otherwise than the steps give it.
TEST(WinVerdicts, MatchTheStepsOnEveryRelationWord) {
  for (int count : {5, 8, 11, 14}) {
    long words = 0;
    long complete = 0;
    ForEachRelationWord(count, [&](Relations relations, ordered_tiles::Neighbours neighbours) {
      const bool expected = StepsComplete(relations, count);
      ASSERT_EQ(win_verdicts::Complete(neighbours, count), expected) << count << " tiles, relations " << std::hex << relations;
      ++words;
      complete += expected;
    });
    std::cout << count << " tiles: " << words << " relation words, " << complete << " complete\n";
  }
}

// An ascending hand of real tiles with the given relations, if one fits the tile set: apart
// tiles two ranks apart or in the next suit, whichever `gapFirst` tries first.
std::optional<std::string> HandWithRelations(Relations relations, int count, bool gapFirst) {
  std::array<int, 27> held{};
  int suit = 0;
  int rank = 1;
  std::string hand;
  for (int i = 0;; ++i) {
    if (++held[static_cast<std::size_t>(9 * suit + rank - 1)] > 4) return std::nullopt;
    hand += static_cast<char>('1' + 2 * suit);
    hand += static_cast<char>('0' + rank);
    if (i + 1 == count) return hand;
    const unsigned relation = win_steps::RelationAt(relations, i);
    if (relation == kNext) {
      ++rank;
    } else if (relation == kApart) {
      const bool gap = rank + 2 <= 9 && (gapFirst || suit == 2);
      if (!gap && suit == 2) return std::nullopt;
      if (gap) {
        rank += 2;
      } else {
        ++suit;
        rank = 1;
      }
    }
    if (rank > 9) return std::nullopt;
  }
}

// Every shape of hand the table holds (every few under the sanitizers, where the literal steps
// are slow), written out as real tiles both ways it fits: the steps on the string agree with the
// verdict that the relations alone give.
TEST(WinVerdicts, EveryHandShapeInTheTableMatchesTheLiteralSteps) {
#if defined(__SANITIZE_ADDRESS__)
  constexpr long kStride = 7;
#else
  constexpr long kStride = 1;
#endif
  for (int count : {5, 8, 11, 14}) {
    long words = 0;
    long hands = 0;
    ForEachRelationWord(count, [&](Relations relations, ordered_tiles::Neighbours neighbours) {
      const std::uint32_t apart = ~(neighbours.equal | neighbours.next) & ordered_tiles::LowBits(count - 1);
      if ((apart & win_verdicts::kOneDigitPlaces) != 0 || words++ % kStride != 0) return;
      for (bool gapFirst : {true, false}) {
        const auto hand = HandWithRelations(relations, count, gapFirst);
        if (!hand) continue;
        const int verdict = IsWinningHand(*hand);
        ASSERT_EQ(verdict, LiteralIsWinningHand(*hand)) << *hand;
        ASSERT_EQ(verdict, win_verdicts::Complete(neighbours, count) ? 1 : 0) << *hand;
        ++hands;
      }
    });
    std::cout << count << " tiles: " << hands << " hands\n";
  }
}

}  // namespace
