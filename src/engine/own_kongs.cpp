#include "engine/own_kongs.h"

#include "core/hand_ops.h"
#include "core/tiles.h"
#include "engine/discards.h"
#include "engine/draws.h"
#include "engine/hand_waits.h"
#include "engine/kong_win_check.h"
#include "engine/offers.h"
#include "engine/table_play.h"

namespace {
Step<> FinishKong(TablePlay& p, int seat) {
  Table& t = p.table;
  if (IsSettled(t)) co_return;
  co_await CheckWinsAfterKong(p, seat);
  WithdrawOffer(p, HandPhase::SeatTurn);
  // A win settled by the check ends the hand; nothing is discarded after it.
  if (IsSettled(t)) co_return;
  co_await ComputerDiscard(p, seat);
  t.CurrentSeat = seat;
}

Step<> ConcealedKong(TablePlay& p, int seat, std::string_view code) {
  Table& t = p.table;
  const TileCode tile = code;
  RemoveCopies(t.Hand[static_cast<std::size_t>(seat)], tile, 4);
  RecordMeld(t, seat, tile, 4);
  CountKong(t, seat);
  p.events.melded(t, seat, MeldKind::ConcealedKong, tile);
  co_await Pause(p);
  DrawReplacementTile(p, seat);
  co_await Pause(p);
  co_await FinishKong(p, seat);
}

// The seat's pong stays on the felt as it was, three tiles face up; its kong count rises.
Step<> AddedKong(TablePlay& p, int seat) {
  Table& t = p.table;
  const TileCode drawn = t.LastDrawn;
  RemoveCopies(t.Hand[static_cast<std::size_t>(seat)], drawn, 1);
  CountKong(t, seat);
  DrawReplacementTile(p, seat);
  co_await FinishKong(p, seat);
}
}  // namespace

Step<> DeclareOwnKong(TablePlay& p, int seat) {
  const Table& t = p.table;
  const SeatHand& hand = t.Hand[static_cast<std::size_t>(seat)];
  if (const int k = FindFourOfAKind(hand); k > 0) {
    co_await ConcealedKong(p, seat, kTileKinds[static_cast<std::size_t>(k - 1)]);
  } else if (MeldOf(t, seat, t.LastDrawn) > 0 && HoldsCopies(hand, t.LastDrawn, 1)) {
    co_await AddedKong(p, seat);
  }
}
