#include "engine/discards.h"

#include "core/hand_ops.h"
#include "engine/table_play.h"

void LayDiscard(TablePlay& p, int seat, int position) {
  Table& t = p.table;
  SeatHand& hand = t.Hand[static_cast<std::size_t>(seat)];
  t.LastDiscarder = seat;
  t.LastDiscard = TileAt(hand, position);
  TakeTileOut(hand, position);
  if (seat == 0) hand.sort();
  if (t.DiscardCount < static_cast<int>(t.Discards.size())) t.Discards[static_cast<std::size_t>(t.DiscardCount)] = t.LastDiscard;
  ++t.DiscardCount;
  t.LatestDiscardLanded = false;
  p.events.discarded(t);
  p.events.pause();
  p.events.pause();
}

void ComputerDiscard(TablePlay& p, int seat) { LayDiscard(p, seat, p.seats.discardPosition(p.table, seat)); }
