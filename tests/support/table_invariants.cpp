/*
 * Judges a table purely by reading its state and returns the first fault as text for a failure
 * message. The first three checks fit a hand in progress, where tiles lie in hands, melds and the
 * undrawn wall. The last one reads `LastSettlement` and the latest discard, so it belongs after a
 * settlement and before the next hand changes them.
 */
#include "support/table_invariants.h"

#include <array>
#include <numeric>

#include "game/game.h"
#include "core/hand_ops.h"
#include "core/sort.h"
#include "rules/win_test.h"
#include "scoring/settlement.h"

namespace {
std::string Seat(int s) { return "seat " + std::to_string(s); }
}  // namespace

std::string TileHeldTwice(const Game& g) {
  std::array<int, 100> count{};
  auto add = [&count](std::string_view tile, int n) {
    // Tile "35" counts in slot 35. Both characters are read unchecked, so a tile needs at least
    // two; a result outside 0 to 99 is dropped.
    const int code = (tile[0] - '0') * 10 + (tile[1] - '0');
    if (code >= 0 && code < 100) count[static_cast<std::size_t>(code)] += n;
  };
  for (const SeatHand& hand : g.table.Hand) {
    for (int i = 1; i <= TileCount(hand); ++i) add(TileAt(hand, i), 1);
  }
  // Slots before `WallPos` are already drawn and would be counted a second time with the hands.
  // Cleared slots and those marked used are passed over.
  for (int slot = g.table.WallPos; slot < 108; ++slot) {
    const TileCode& tile = g.table.Wall[static_cast<std::size_t>(slot)];
    if (tile.size() == 2 && tile != kUsedMark) add(tile, 1);
  }
  // A kong also counts as three and discards are not counted, so a total below four is normal and
  // only one above four is a fault.
  for (int s = 0; s < 4; ++s) {
    for (int m = 1; m <= MeldCount(g.table, s); ++m) add(MeldTile(g.table, s, m), 3);
  }
  for (std::string_view kind : kTileKinds) {
    const int code = (kind[0] - '0') * 10 + (kind[1] - '0');
    if (count[static_cast<std::size_t>(code)] > 4) return std::string(kind) + " held more than four times";
  }
  return {};
}

std::string HandSizeAgainstMelds(const Game& g) {
  for (int s = 0; s < 4; ++s) {
    const int tiles = TileCount(g.table.Hand[static_cast<std::size_t>(s)]);
    const int melds = MeldCount(g.table, s);
    // With two melds a seat may hold 7 tiles, or 8 when it has one to throw.
    if (tiles != 13 - 3 * melds && tiles != 14 - 3 * melds) {
      return Seat(s) + " holds " + std::to_string(tiles) + " tiles with " + std::to_string(melds) + " melds";
    }
  }
  return {};
}

std::string TwoSeatsDueToDiscard(const Game& g) {
  int due = 0;
  for (const SeatHand& hand : g.table.Hand) due += IsDueToDiscard(hand.size()) ? 1 : 0;
  return due > 1 ? std::to_string(due) + " seats due to discard at once" : std::string{};
}

std::string SettlementOfALosingHand(const Game& g) {
  const std::array<int, 4> v = g.table.LastSettlement;
  if (std::accumulate(v.begin(), v.end(), 0) != 0) return "settlement values do not sum to zero";
  for (int w = 0; w < 4; ++w) {
    const int value = v[static_cast<std::size_t>(w)];
    // Only a winner has to prove its hand; four zeros, as after a draw, pass without a fault.
    if (value <= 0) continue;
    const SeatHand& hand = g.table.Hand[static_cast<std::size_t>(w)];
    // The value alone picks the rule: 6 or more must be a self-draw, with the winning tile already
    // in the hand, while 1 to 5 must be a win on a discard.
    if (value >= 6) {
      if (!IsDueToDiscard(hand.size()) || IsWinningHand(hand.view()) != 1)
        return Seat(w) + " paid a self-draw on " + std::string(hand.view());
      return {};
    }
    const int d = g.table.LastDiscarder;
    HandString withDiscard = hand.tiles();  // the string routines, apart from the counts
    withDiscard.append(g.table.LastDiscard);
    // If seat 2 gains 4 on a discard of seat 0, seat 0 must stand at exactly -4. `LastDiscarder`
    // has to be a seat from 0 to 3 here, as it is used as an index.
    if (d == w || v[static_cast<std::size_t>(d)] != -value) return Seat(w) + " paid by a seat that did not discard";
    if (!IsWaiting(hand.size()) || IsWinningHand(SortTiles(withDiscard)) != 1) {
      return Seat(w) + " paid a win on " + std::string(g.table.LastDiscard.view()) + " with " + std::string(hand.view());
    }
  }
  return {};
}
