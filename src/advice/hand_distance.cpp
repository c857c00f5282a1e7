#include "advice/hand_distance.h"

#include <algorithm>
#include <vector>

namespace {
constexpr int kRanks = 9;
constexpr int kMaxGroups = 4;
constexpr int kPatterns = 1953125;  // 5^9: counts 0..4 of nine ranks
constexpr std::uint8_t kFar = 99;

int PatternOf(const TileCounts& hand, int suit) {
  int code = 0;
  for (int r = kRanks - 1; r >= 0; --r) code = code * 5 + hand[static_cast<std::size_t>(suit * kRanks + r)];
  return code;
}

// Walks the ranks upwards choosing, at each, the runs that start there, a triplet and the pair;
// the runs started one and two ranks below ask for a tile here as well. Each tile asked for
// beyond the copies held is one to add; no target asks for more than four of a kind.
SuitShortfall WorkOut(const std::array<int, kRanks>& counts) {
  // cost[a][b][m][h]: runs started one rank below (a) and two below (b), groups so far, pair.
  using Costs = std::array<std::array<std::array<std::array<std::uint8_t, 2>, kMaxGroups + 1>, kMaxGroups + 1>, kMaxGroups + 1>;
  Costs cost;
  for (auto& a : cost) for (auto& b : a) for (auto& m : b) m.fill(kFar);
  cost[0][0][0][0] = 0;
  for (int r = 0; r < kRanks; ++r) {
    Costs next;
    for (auto& a : next) for (auto& b : a) for (auto& m : b) m.fill(kFar);
    const int maxRuns = r + 2 < kRanks ? kMaxGroups : 0;
    for (int a = 0; a <= kMaxGroups; ++a) {
      for (int b = 0; a + b <= kMaxGroups; ++b) {
        for (int m = 0; m <= kMaxGroups; ++m) {
          for (int h = 0; h < 2; ++h) {
            const std::uint8_t base = cost[a][b][m][h];
            if (base == kFar) continue;
            for (int runs = 0; runs <= maxRuns && m + runs <= kMaxGroups; ++runs) {
              for (int triplet = 0; triplet < 2 && m + runs + triplet <= kMaxGroups; ++triplet) {
                for (int pair = 0; pair + h < 2; ++pair) {
                  const int asked = a + b + runs + 3 * triplet + 2 * pair;
                  if (asked > 4) continue;
                  const int added = std::max(0, asked - counts[static_cast<std::size_t>(r)]);
                  std::uint8_t& to = next[runs][a][m + runs + triplet][h + pair];
                  to = std::min<std::uint8_t>(to, static_cast<std::uint8_t>(base + added));
                }
              }
            }
          }
        }
      }
    }
    cost = next;
  }
  SuitShortfall result;
  for (int m = 0; m <= kMaxGroups; ++m) {
    for (int h = 0; h < 2; ++h) result[static_cast<std::size_t>(2 * m + h)] = cost[0][0][m][h];
  }
  return result;
}

// Filled as patterns turn up. No group and no pair need nothing, so that first cell is free to
// mark an entry worked out.
std::vector<SuitShortfall>& Table() {
  static std::vector<SuitShortfall> table(kPatterns, SuitShortfall{});
  return table;
}
constexpr std::uint8_t kKnown = 1;

int Cell(const SuitShortfall& s, int m, int h) { return m == 0 && h == 0 ? 0 : s[static_cast<std::size_t>(2 * m + h)]; }
}  // namespace

const SuitShortfall& ShortfallOfSuit(const TileCounts& hand, int suit) {
  SuitShortfall& entry = Table()[static_cast<std::size_t>(PatternOf(hand, suit))];
  if (entry[0] != kKnown) {
    std::array<int, kRanks> counts{};
    for (int r = 0; r < kRanks; ++r) counts[static_cast<std::size_t>(r)] = hand[static_cast<std::size_t>(suit * kRanks + r)];
    entry = WorkOut(counts);
    entry[0] = kKnown;
  }
  return entry;
}

SuitShortfall Merge(const SuitShortfall& a, const SuitShortfall& b) {
  SuitShortfall merged;
  merged.fill(kFar);
  for (int ma = 0; ma <= kMaxGroups; ++ma) {
    for (int mb = 0; ma + mb <= kMaxGroups; ++mb) {
      for (int ha = 0; ha < 2; ++ha) {
        for (int hb = 0; ha + hb < 2; ++hb) {
          std::uint8_t& to = merged[static_cast<std::size_t>(2 * (ma + mb) + ha + hb)];
          to = static_cast<std::uint8_t>(std::min(static_cast<int>(to), Cell(a, ma, ha) + Cell(b, mb, hb)));
        }
      }
    }
  }
  return merged;
}

int Join(const SuitShortfall& merged, const SuitShortfall& third, int groups) {
  int best = kFar;
  for (int m = 0; m <= groups; ++m) {
    for (int h = 0; h < 2; ++h) best = std::min(best, Cell(merged, groups - m, 1 - h) + Cell(third, m, h));
  }
  return best;
}

int TilesShort(const TileCounts& hand) {
  int tiles = 0;
  for (std::uint8_t n : hand) tiles += n;
  const SuitShortfall merged = Merge(ShortfallOfSuit(hand, 0), ShortfallOfSuit(hand, 1));
  return Join(merged, ShortfallOfSuit(hand, 2), std::min(tiles / 3, kMaxGroups));
}
