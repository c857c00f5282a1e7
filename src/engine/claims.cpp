#include "engine/claims.h"

#include <array>

#include "core/hand_ops.h"
#include "engine/discards.h"
#include "engine/draws.h"
#include "engine/hand_waits.h"
#include "engine/table_play.h"

namespace {
SeatHand& HandOf(Table& t, int s) { return t.Hand[static_cast<std::size_t>(s)]; }

Step<> ComputerPong(TablePlay& p, int s) {
  Table& t = p.table;
  p.events.sound(TableSound::Pong);
  RecordMeld(t, s, t.LastDiscard, 3);
  RemoveCopies(HandOf(t, s), t.LastDiscard, 2);
  p.events.melded(t, s, MeldKind::Pong, t.LastDiscard);
  ++t.Stats.pongs;
  co_await ComputerDiscard(p, s);
  t.CurrentSeat = s;
}

// The computer seats asked, in order; people are asked in the claim phase of the chain's last
// discard. Seat 0 comes last: it plays by the computer rules only at a server's table.
std::array<int, 3> PongOrderFor(int discarder) {
  switch (discarder) {
    case 1: return {2, 3, 0};
    case 2: return {1, 3, 0};
    case 3: return {1, 2, 0};
    default: return {1, 2, 3};
  }
}

bool TakesPong(TablePlay& p, int s) {
  Table& t = p.table;
  if (IsPerson(t, s) || !HoldsCopies(HandOf(t, s), t.LastDiscard, 2)) return false;
  return p.seats.takesClaim(t, s, ClaimStage::Pong);
}
}  // namespace

Step<> ClaimPongs(TablePlay& p) {
  for (int s : PongOrderFor(p.table.LastDiscarder)) {
    if (TakesPong(p, s)) co_await ComputerPong(p, s);
  }
}

Step<> DeclareExposedKong(TablePlay& p, int seat) {
  Table& t = p.table;
  RecordMeld(t, seat, t.LastDiscard, 4);
  RemoveCopies(HandOf(t, seat), t.LastDiscard, 3);
  // A claimed kong moves the claimant's count of kongs only when a person makes it.
  ++t.Stats.kongs;
  co_await Pause(p);
  DrawReplacementTile(p, seat);
  co_await Pause(p);
  p.events.melded(t, seat, MeldKind::ExposedKong, t.LastDiscard);
  if (IsSettled(t)) co_return;
  co_await ComputerDiscard(p, seat);
}
