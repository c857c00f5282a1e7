/*
 * Applies the answers of seat 0 to the table, both to another seat's discard and on its own turn.
 * Each public function first matches the phase with the offered flag, then tests the hand again,
 * because the offer alone does not prove the tiles are there. Answers that change the hand end the
 * offer first, and the phase passed to WithdrawOffer says what follows: SeatTurn counts as
 * answered, PlayerTurn still wants a discard. AnswerForPlayer drives the same functions by rule.
 */
#include "engine/player_moves.h"

#include "core/hand_ops.h"
#include "engine/discards.h"
#include "engine/draws.h"
#include "engine/kong_win_check.h"
#include "engine/offers.h"
#include "engine/settle.h"
#include "engine/table_play.h"
#include "rules/win_test.h"

namespace {
SeatHand& Own(Table& t) { return t.Hand[0]; }
bool DueToDiscard(const Table& t) { return IsDueToDiscard(t.Hand[0].size()); }

// The phase is needed beside the flag because the win and kong flags serve both a claim and the
// own turn.
bool Offered(const Table& t, HandPhase phase, bool claim) { return t.Phase == phase && claim; }

// A kong's replacement draw with its pauses; false once the replacement tile or the win check
// after the kong ended the hand, so no further kong is laid on a settled hand.
bool DrawReplacement(TablePlay& p) {
  p.events.pause();
  DrawReplacementTile(p, 0);
  p.events.pause();
  if (IsSettled(p.table)) return false;
  CheckWinsAfterKong(p);
  return !IsSettled(p.table);
}

// The hand is read afresh for each kind, so a replacement tile can complete a kind still ahead in
// the list.
bool ConcealedKongs(TablePlay& p) {
  Table& t = p.table;
  for (std::string_view tile : kTileKinds) {
    if (!HoldsCopies(Own(t), tile, 4)) continue;
    RemoveCopies(Own(t), tile, 4);
    RecordMeld(t, 0, tile, 4);
    CountKong(t, 0);
    p.events.melded(t, 0, MeldKind::ConcealedKong, tile);
    if (!DrawReplacement(p)) return false;
  }
  return true;
}

// Turns pongs already on the table into kongs with the fourth tile from the hand. The tile count
// is read once: each kong takes one tile out and its replacement brings one in.
void AddedKongs(TablePlay& p) {
  Table& t = p.table;
  const int tiles = TileCount(Own(t));
  for (int i = 1; i <= tiles; ++i) {
    for (int m = 1; m <= MeldCount(t, 0); ++m) {
      const TileCode meld = MeldTile(t, 0, m);
      if (TileAt(Own(t), i) != meld.view() || !HoldsCopies(Own(t), meld, 1)) continue;
      RemoveCopies(Own(t), meld, 1);
      // The pong's own entry grows from 3 to 4 tiles, so no second meld is recorded; m counts from
      // 1, the array from 0.
      t.Melds[0].melds[static_cast<std::size_t>(m - 1)].tiles = 4;
      CountKong(t, 0);
      p.events.melded(t, 0, MeldKind::AddedKong, meld);
      if (!DrawReplacement(p)) return;
    }
  }
}

// Three tiles from the hand and the discard make the four. If the three are missing nothing
// changes, and the SeatTurn set by PlayerKongs makes the answer a pass.
void KongOfDiscard(TablePlay& p) {
  Table& t = p.table;
  if (!HoldsCopies(Own(t), t.LastDiscard, 3)) return;
  RemoveCopies(Own(t), t.LastDiscard, 3);
  RecordMeld(t, 0, t.LastDiscard, 4);
  CountKong(t, 0);
  DrawReplacementTile(p, 0);
  p.events.melded(t, 0, MeldKind::ExposedKong, t.LastDiscard);
  if (!IsSettled(t)) CheckWinsAfterKong(p);
}

// The player declines the offer on another seat's discard.
void Decline(TablePlay& p) { WithdrawOffer(p, HandPhase::SeatTurn); }

void Discard(TablePlay& p, int position) {
  if (!DueToDiscard(p.table) || position > TileCount(Own(p.table))) return;
  // The offers end before the pause, so nothing can act on the hand once the tile is gone.
  WithdrawOffer(p, HandPhase::SeatTurn);
  LayDiscard(p, 0, position);
}

// Seat 0 is excluded as discarder, since the player cannot win on their own tile.
bool WinsOnTheDiscard(const Table& t) {
  const int d = t.LastDiscarder;
  return d >= 1 && d <= 3 && IsWaiting(t.Hand[0].size()) && IsWinningHandWith(t.Hand[0], t.LastDiscard) > 0;
}

bool WinsBySelfDraw(const Table& t) { return DueToDiscard(t) && IsWinningHand(t.Hand[0]) > 0; }
}  // namespace

void PlayerPicksTile(TablePlay& p, int position) {
  switch (p.table.Phase) {
    case HandPhase::PlayerTurn: return Discard(p, position);
    case HandPhase::ClaimOffer: return Decline(p);
    default: return;
  }
}

void PlayerPongs(TablePlay& p) {
  Table& t = p.table;
  if (!Offered(t, HandPhase::ClaimOffer, t.Offered.pong)) return;
  // A claim the hand cannot carry out counts as a pass, so the hand goes on.
  if (DueToDiscard(t) || !HoldsCopies(Own(t), t.LastDiscard, 2)) return Decline(p);
  p.events.sound(TableSound::Pong);
  WithdrawOffer(p, HandPhase::PlayerTurn);
  // With no melds, 13 tiles become 11; with three for the new meld that makes 14, so a discard is
  // due.
  RemoveCopies(Own(t), t.LastDiscard, 2);
  RecordMeld(t, 0, t.LastDiscard, 3);
  // The hand now waits for a discard with no tile drawn: nothing may be framed as drawn.
  t.LastDrawn = {};
  ++t.Stats.pongs;
  t.LastDiscarder = 0;
  t.CurrentSeat = 0;
  p.events.melded(t, 0, MeldKind::Pong, t.LastDiscard);
}

void PlayerKongs(TablePlay& p) {
  Table& t = p.table;
  // Read before WithdrawOffer below, which ends the very offer this tests.
  const bool ofDiscard = Offered(t, HandPhase::ClaimOffer, t.Offered.kong);
  if (!ofDiscard && !Offered(t, HandPhase::PlayerTurn, t.Offered.kong)) return;
  p.events.sound(TableSound::Kong);
  // Nothing acts on the hand during the kongs' pauses.
  WithdrawOffer(p, HandPhase::SeatTurn);
  if (ofDiscard) {
    KongOfDiscard(p);
  } else if (ConcealedKongs(p)) {
    AddedKongs(p);
  }
  // After a kong the turn is still the player's: 13 tiles less 3, plus the replacement, leave 11
  // beside the new meld. Without this the phase would stay SeatTurn and no discard would be
  // accepted.
  if (!IsSettled(t) && DueToDiscard(t)) WithdrawOffer(p, HandPhase::PlayerTurn);
}

void PlayerPasses(TablePlay& p) {
  const Table& t = p.table;
  if (t.Phase == HandPhase::ClaimOffer) return Decline(p);
  // Passing on the own turn gives up only the win or kong; the discard is still due.
  if (t.Phase == HandPhase::PlayerTurn && t.Offered.any()) WithdrawOffer(p, HandPhase::PlayerTurn);
}

void PlayerWins(TablePlay& p) {
  const Table& t = p.table;
  if (Offered(t, HandPhase::ClaimOffer, t.Offered.win)) {
    if (!WinsOnTheDiscard(t)) return Decline(p);
    SettleDiscardWin(p, 0, t.LastDiscarder);
  } else if (Offered(t, HandPhase::PlayerTurn, t.Offered.win)) {
    // The turn stays open, as a hand that fails the test must still discard.
    if (!WinsBySelfDraw(t)) return WithdrawOffer(p, HandPhase::PlayerTurn);
    SettleSelfDraw(p, 0);
  }
}

bool PlayerHasAnswered(const Table& t) { return IsSettled(t) || t.Phase == HandPhase::SeatTurn; }

void AnswerForPlayer(TablePlay& p) {
  const Table& t = p.table;
  const bool ownTurn = t.Phase == HandPhase::PlayerTurn;
  if (t.Offered.win) {
    PlayerWins(p);
  } else if (t.Offered.kong && (!ownTurn || p.seats.takesOwnKong(t, 0))) {
    PlayerKongs(p);
  } else if (t.Offered.pong) {
    PlayerPongs(p);
  }
  // The phase is read again because the answer above may have changed it: a pong moves it to
  // PlayerTurn, and its discard is laid in the same call.
  if (t.Phase == HandPhase::PlayerTurn) PlayerPicksTile(p, p.seats.discardPosition(t, 0));
}

void SeatChoices::awaitPlayer(TablePlay& p) {
  while (!PlayerHasAnswered(p.table)) AnswerForPlayer(p);
}
