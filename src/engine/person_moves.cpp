#include "engine/person_moves.h"

#include "core/hand_ops.h"
#include "engine/discards.h"
#include "engine/draws.h"
#include "engine/hand_waits.h"
#include "engine/kong_win_check.h"
#include "engine/offers.h"
#include "engine/settle.h"
#include "engine/table_play.h"
#include "rules/win_test.h"

namespace {
SeatHand& HandOf(Table& t, int seat) { return t.Hand[static_cast<std::size_t>(seat)]; }
const SeatHand& HandOf(const Table& t, int seat) { return t.Hand[static_cast<std::size_t>(seat)]; }
bool DueToDiscard(const Table& t, int seat) { return IsDueToDiscard(HandOf(t, seat).size()); }

bool Offered(const Table& t, HandPhase phase, bool claim) { return t.Phase == phase && claim; }

// A kong's replacement draw with its pauses; false once the replacement tile or the win check
// after the kong ended the hand, so no further kong is laid on a settled hand.
Step<bool> DrawReplacement(TablePlay& p, int seat) {
  co_await Pause(p);
  DrawReplacementTile(p, seat);
  co_await Pause(p);
  if (IsSettled(p.table)) co_return false;
  co_await CheckWinsAfterKong(p, seat);
  co_return !IsSettled(p.table);
}

Step<bool> ConcealedKongs(TablePlay& p, int seat) {
  Table& t = p.table;
  for (std::string_view tile : kTileKinds) {
    if (!HoldsCopies(HandOf(t, seat), tile, 4)) continue;
    RemoveCopies(HandOf(t, seat), tile, 4);
    RecordMeld(t, seat, tile, 4);
    CountKong(t, seat);
    p.events.melded(t, seat, MeldKind::ConcealedKong, tile);
    if (!co_await DrawReplacement(p, seat)) co_return false;
  }
  co_return true;
}

// Any tile of the hand that matches one of the seat's pongs, the one just drawn or one kept.
Step<> AddedKongs(TablePlay& p, int seat) {
  Table& t = p.table;
  const int tiles = TileCount(HandOf(t, seat));
  for (int i = 1; i <= tiles; ++i) {
    for (int m = 1; m <= MeldCount(t, seat); ++m) {
      const TileCode meld = MeldTile(t, seat, m);
      if (TileAt(HandOf(t, seat), i) != meld.view() || !HoldsCopies(HandOf(t, seat), meld, 1)) continue;
      RemoveCopies(HandOf(t, seat), meld, 1);
      t.Melds[static_cast<std::size_t>(seat)].melds[static_cast<std::size_t>(m - 1)].tiles = 4;
      CountKong(t, seat);
      p.events.melded(t, seat, MeldKind::AddedKong, meld);
      if (!co_await DrawReplacement(p, seat)) co_return;
    }
  }
}

Step<> KongOfDiscard(TablePlay& p, int seat) {
  Table& t = p.table;
  if (!HoldsCopies(HandOf(t, seat), t.LastDiscard, 3)) co_return;
  RemoveCopies(HandOf(t, seat), t.LastDiscard, 3);
  RecordMeld(t, seat, t.LastDiscard, 4);
  CountKong(t, seat);
  DrawReplacementTile(p, seat);
  p.events.melded(t, seat, MeldKind::ExposedKong, t.LastDiscard);
  if (!IsSettled(t)) co_await CheckWinsAfterKong(p, seat);
}

// The person declines the offer on another seat's discard.
void Decline(TablePlay& p) { WithdrawOffer(p, HandPhase::SeatTurn); }

// False when the seat cannot discard that tile now; its pauses are the caller's.
bool Discard(TablePlay& p, int seat, const Answer& a) {
  const int position = DiscardPosition(p.table, seat, a);
  if (!DueToDiscard(p.table, seat) || position <= 0 || position > TileCount(HandOf(p.table, seat))) return false;
  // The offers end before the pause, so nothing can act on the hand once the tile is gone.
  WithdrawOffer(p, HandPhase::SeatTurn);
  LayDiscardNow(p, seat, position);
  return true;
}

bool WinsOnTheDiscard(const Table& t, int seat) {
  const int d = t.LastDiscarder;
  return d >= 0 && d <= 3 && d != seat && IsWaiting(HandOf(t, seat).size()) && IsWinningHandWith(HandOf(t, seat), t.LastDiscard) > 0;
}

bool WinsBySelfDraw(const Table& t, int seat) { return DueToDiscard(t, seat) && IsWinningHand(HandOf(t, seat)) > 0; }

void Pongs(TablePlay& p, int seat) {
  Table& t = p.table;
  if (!Offered(t, HandPhase::ClaimOffer, t.Offered.pong)) return;
  if (DueToDiscard(t, seat) || !HoldsCopies(HandOf(t, seat), t.LastDiscard, 2)) return Decline(p);
  p.events.sound(TableSound::Pong);
  WithdrawOffer(p, HandPhase::PlayerTurn);
  RemoveCopies(HandOf(t, seat), t.LastDiscard, 2);
  RecordMeld(t, seat, t.LastDiscard, 3);
  // The hand now waits for a discard with no tile drawn: nothing may be framed as drawn.
  t.LastDrawn = {};
  ++t.Stats.pongs;
  t.LastDiscarder = seat;
  t.CurrentSeat = seat;
  p.events.melded(t, seat, MeldKind::Pong, t.LastDiscard);
}

Step<> Kongs(TablePlay& p, int seat) {
  Table& t = p.table;
  const bool ofDiscard = Offered(t, HandPhase::ClaimOffer, t.Offered.kong);
  if (!ofDiscard && !Offered(t, HandPhase::PlayerTurn, t.Offered.kong)) co_return;
  p.events.sound(TableSound::Kong);
  // Nothing acts on the hand during the kongs' pauses.
  WithdrawOffer(p, HandPhase::SeatTurn);
  if (ofDiscard) {
    co_await KongOfDiscard(p, seat);
  } else if (co_await ConcealedKongs(p, seat)) {
    co_await AddedKongs(p, seat);
  }
  if (!IsSettled(t) && DueToDiscard(t, seat)) WithdrawOffer(p, HandPhase::PlayerTurn);
}

void Passes(TablePlay& p) {
  const Table& t = p.table;
  if (t.Phase == HandPhase::ClaimOffer) return Decline(p);
  if (t.Phase == HandPhase::PlayerTurn && t.Offered.any()) WithdrawOffer(p, HandPhase::PlayerTurn);
}

// The hand is tested again: only a winning hand is settled, whatever was offered.
void Wins(TablePlay& p, int seat) {
  const Table& t = p.table;
  if (Offered(t, HandPhase::ClaimOffer, t.Offered.win)) {
    if (!WinsOnTheDiscard(t, seat)) return Decline(p);
    SettleDiscardWin(p, seat, t.LastDiscarder);
  } else if (Offered(t, HandPhase::PlayerTurn, t.Offered.win)) {
    if (!WinsBySelfDraw(t, seat)) return WithdrawOffer(p, HandPhase::PlayerTurn);
    SettleSelfDraw(p, seat);
  }
}

Step<> Act(TablePlay& p, int seat, const Answer& a) {
  switch (a.move) {
    case AnswerMove::Win: Wins(p, seat); break;
    case AnswerMove::Kong: co_await Kongs(p, seat); break;
    case AnswerMove::Pong: Pongs(p, seat); break;
    case AnswerMove::Pass: Passes(p); break;
    case AnswerMove::Discard:
    case AnswerMove::Ready: break;
  }
}

bool AllowsNothing(const Question& q) { return !q.offer.any() && !q.discard; }
}  // namespace

Question PersonQuestion(const Table& t, int seat) {
  const bool ownTurn = t.Phase == HandPhase::PlayerTurn;
  Question q{.seat = seat, .offer = t.Offered, .claim = t.Phase == HandPhase::ClaimOffer, .discard = ownTurn && DueToDiscard(t, seat)};
  if (ownTurn) q.offer.pong = false;
  return q;
}

bool PersonHasAnswered(const Table& t) { return IsSettled(t) || t.Phase == HandPhase::SeatTurn; }

Step<> AwaitPerson(TablePlay& p, int seat) {
  while (!PersonHasAnswered(p.table)) {
    const Question q = PersonQuestion(p.table, seat);
    // A turn with nothing to answer would wait for ever.
    if (AllowsNothing(q)) {
      WithdrawOffer(p, HandPhase::SeatTurn);
      co_return;
    }
    const Answer a = co_await Ask(p, q);
    // The discard, the answer of every turn, is made here rather than in a step of its own.
    if (a.move != AnswerMove::Discard) {
      co_await Act(p, seat, a);
    } else if (Discard(p, seat, a)) {
      co_await Pause(p);
      co_await Pause(p);
    }
  }
}
