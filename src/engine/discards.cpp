/*
 * Moves a tile from a hand to the discards and announces it. LayDiscardNow does the work at once;
 * LayDiscard adds the two pauses.
 */
#include "engine/discards.h"

#include "core/hand_ops.h"
#include "engine/hand_waits.h"
#include "engine/table_play.h"

void LayDiscardNow(TablePlay& p, int seat, int position) {
  Table& t = p.table;
  SeatHand& hand = t.Hand[static_cast<std::size_t>(seat)];
  t.LastDiscarder = seat;
  t.LastDiscard = TileAt(hand, position);
  TakeTileOut(hand, position);
  if (IsPerson(t, seat)) hand.sort();
  if (t.DiscardCount < static_cast<int>(t.Discards.size())) t.Discards[static_cast<std::size_t>(t.DiscardCount)] = t.LastDiscard;
  ++t.DiscardCount;
  t.LatestDiscardLanded = false;
  p.events.discarded(t);
}

Step<> LayDiscard(TablePlay& p, int seat, int position) {
  LayDiscardNow(p, seat, position);
  co_await Pause(p);
  co_await Pause(p);
}

int DiscardPosition(const Table& t, int seat, const Answer& a) {
  const SeatHand& hand = t.Hand[static_cast<std::size_t>(seat & 3)];
  // The place counts only if it still holds the answer's tile; otherwise the tile decides.
  if (a.position > 0 && TileAt(hand, a.position) == a.tile.view()) return a.position;
  return TilePosition(hand, a.tile);
}

// The rule picks the position at the call, before the returned step runs.
Step<> ComputerDiscard(TablePlay& p, int seat) { return LayDiscard(p, seat, p.seats.discardPosition(p.table, seat)); }
