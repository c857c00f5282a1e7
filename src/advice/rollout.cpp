#include "advice/rollout.h"

#include <algorithm>
#include <array>
#include <vector>

#include "advice/strong_play.h"
#include "core/hand_ops.h"
#include "core/random.h"
#include "core/table.h"
#include "core/tiles.h"
#include "engine/hand_driver.h"
#include "engine/table_play.h"

namespace {
constexpr int kSeats = 4;
constexpr std::size_t kWallEnd = 108;

// The viewing seat's table as it might be: the copies it cannot see dealt at random to the other
// hands and the wall, the copies it has seen laid among the discards, the melds as kinds.
Table ImaginedTable(const SeatView& view, Pcg32Random& random) {
  Table t;
  const auto me = static_cast<std::size_t>(view.seat);
  const TileCounts mine = CountTiles(view.hand);
  std::vector<std::uint8_t> pool;
  for (std::size_t k = 0; k < view.unseen.size(); ++k) {
    for (int c = 0; c < view.unseen[k]; ++c) pool.push_back(static_cast<std::uint8_t>(k));
    for (int c = 0; c < 4 - view.unseen[k] - mine[k]; ++c) t.Discards[static_cast<std::size_t>(t.DiscardCount++)] = KindCode(static_cast<int>(k));
  }
  t.LatestDiscardLanded = true;
  // Fisher-Yates with the game's own generator, so one seed deals alike everywhere.
  for (std::size_t i = pool.size(); i > 1; --i) std::swap(pool[i - 1], pool[random.NextU32() % i]);
  std::array<TileCounts, kSeats> hands{};
  hands[me] = mine;
  for (std::size_t s = 0; s < kSeats; ++s) {
    for (int c = 0; c < view.held[s] && s != me && !pool.empty(); ++c) {
      ++hands[s][pool.back()];
      pool.pop_back();
    }
    t.Hand[s].assignSorted(HandOf(hands[s]));
    t.Melds[s].kongs = view.kongs[s];
    // Their faces are among the seen copies already.
    for (int kind = 0; kind < 27; ++kind) {
      if ((view.melded[s] >> kind & 1U) != 0) RecordMeld(t, static_cast<int>(s), KindCode(kind), 0);
    }
  }
  t.WallPos = static_cast<int>(kWallEnd - pool.size());
  t.WallLeft = static_cast<int>(pool.size());
  for (std::size_t i = 0; i < pool.size(); ++i) t.Wall[kWallEnd - 1 - i] = KindCode(pool[i]);
  t.Phase = HandPhase::SeatTurn;
  return t;
}

}  // namespace

int PlayOut(const SeatView& view, int discardKind, std::uint64_t seed) {
  if (discardKind < 0 || discardKind >= 27 || CountTiles(view.hand)[static_cast<std::size_t>(discardKind)] == 0) return 0;
  Pcg32Random random(seed);
  Table table = ImaginedTable(view, random);
  SeatPlays plays{};
  plays[static_cast<std::size_t>(view.seat)] = SeatPlay::Strong;
  AdvisedChoices choices(random, plays);
  SilentEvents events;
  TablePlay play{table, events, choices};
  StartHandAfterDiscard(play, view.seat, TilePosition(table.Hand[static_cast<std::size_t>(view.seat)], KindCode(discardKind)));
  PlayToEnd(play);
  return table.LastSettlement[static_cast<std::size_t>(view.seat)];
}
