#include "engine/claims.h"

#include <array>

#include "core/hand_ops.h"
#include "engine/discards.h"
#include "engine/draws.h"
#include "engine/table_play.h"

namespace {
SeatHand& HandOf(Table& t, int s) { return t.Hand[static_cast<std::size_t>(s)]; }

void ComputerPong(TablePlay& p, int s) {
  Table& t = p.table;
  p.events.sound(TableSound::Pong);
  RecordMeld(t, s, t.LastDiscard, 3);
  RemoveCopies(HandOf(t, s), t.LastDiscard, 2);
  p.events.melded(t, s, MeldKind::Pong, t.LastDiscard);
  ++t.Stats.pongs;
  ComputerDiscard(p, s);
  t.CurrentSeat = s;
}

// The computer seats asked, in order; the player is asked in the claim phase of the chain's
// last discard.
std::array<int, 3> PongOrderFor(int discarder) {
  switch (discarder) {
    case 1: return {2, 3, -1};
    case 2: return {1, 3, -1};
    case 3: return {1, 2, -1};
    default: return {1, 2, 3};
  }
}
}  // namespace

void ClaimPongs(TablePlay& p) {
  Table& t = p.table;
  for (int s : PongOrderFor(t.LastDiscarder)) {
    if (s > 0 && HoldsCopies(HandOf(t, s), t.LastDiscard, 2) && p.seats.takesClaim(t, s, ClaimStage::Pong)) ComputerPong(p, s);
  }
}

void DeclareExposedKong(TablePlay& p, int seat) {
  Table& t = p.table;
  RecordMeld(t, seat, t.LastDiscard, 4);
  RemoveCopies(HandOf(t, seat), t.LastDiscard, 3);
  // A claimed kong moves the claimant's count of kongs only when the player makes it.
  ++t.Stats.kongs;
  p.events.pause();
  DrawReplacementTile(p, seat);
  p.events.pause();
  p.events.melded(t, seat, MeldKind::ExposedKong, t.LastDiscard);
  if (IsSettled(t)) return;
  ComputerDiscard(p, seat);
}
