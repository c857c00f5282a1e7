#include "engine/controls.h"

#include "advice/strong_play.h"
#include "core/game.h"
#include "core/sound.h"
#include "core/hand_ops.h"
#include "core/pause.h"
#include "engine/draws.h"
#include "engine/offers.h"
#include "rules/discard_choice.h"
#include "rules/kong_win_check.h"
#include "rules/own_kongs.h"
#include "rules/win_test.h"
#include "scoring/settlement.h"
#include "view/discard_view.h"
#include "view/meld_view.h"

namespace {
constexpr double kHandTop = 8000;
constexpr double kRaisedHandTop = 7920;

bool DueToDiscard(const Game& g) { return IsDueToDiscard(g.Hand[0].size()); }

// A kong's replacement draw with its pauses; false once the replacement tile or the win check
// after the kong ended the hand, so no further kong is laid on a settled hand.
bool DrawReplacement(Game& g) {
  PauseBetweenMoves(g);
  DrawReplacementTile(g, 0);
  PauseBetweenMoves(g);
  if (g.HandOver == 1) return false;
  CheckWinsAfterKong(g);
  return g.HandOver != 1;
}

bool ConcealedKongs(Game& g) {
  for (int p = 1; p <= kQuadPatternCount; ++p) {
    const std::string_view tile = kTileKinds[static_cast<std::size_t>(p - 1)];
    if (!HoldsCopies(g.Hand[0], tile, 4)) continue;
    RemoveCopies(g.Hand[0], tile, 4);
    RecordMeld(g, 0, tile);
    CountKong(g, 0);
    ShowConcealedKongMeld(g, 0, g.QuadPatterns[static_cast<std::size_t>(p)]);
    if (!DrawReplacement(g)) return false;
  }
  return true;
}

void AddedKongs(Game& g) {
  const int tiles = TileCount(g.Hand[0]);
  for (int t = 1; t <= tiles; ++t) {
    for (int m = 1; m <= MeldCount(g, 0); ++m) {
      const MeldCell meld = g.MeldRow[0][static_cast<std::size_t>(m)];
      if (TileAt(g.Hand[0], t) != meld.view() || !HoldsCopies(g.Hand[0], meld, 1)) continue;
      RemoveCopies(g.Hand[0], meld, 1);
      CountKong(g, 0);
      ShowAddedKongMeld(g, 0, meld);
      if (!DrawReplacement(g)) return;
    }
  }
}

void KongOfDiscard(Game& g) {
  if (!HoldsCopies(g.Hand[0], g.LastDiscard, 3)) return;
  RemoveCopies(g.Hand[0], g.LastDiscard, 3);
  RecordMeld(g, 0, g.LastDiscard);
  CountKong(g, 0);
  DrawReplacementTile(g, 0);
  ShowExposedKongMeld(g, 0);
  if (g.HandOver != 1) CheckWinsAfterKong(g);
}

// The player declines the offer on another seat's discard.
void Decline(Game& g) {
  g.AwaitingPlayer = 0;
  WithdrawOffer(g, PlayerPrompt::None);
}

void Discard(Game& g, int i) {
  if (!DueToDiscard(g) || i > TileCount(g.Hand[0])) return;
  // The offers end before the pause, so no button can act on the hand once the tile is gone.
  WithdrawOffer(g, PlayerPrompt::None);
  g.LastDiscard = TileAt(g.Hand[0], i);
  TakeTileOut(g.Hand[0], i);
  g.Hand[0].sort();
  g.LastDiscarder = 0;
  ++g.DiscardCount;
  ShowDiscard(g, g.LastDiscard);
  PauseBetweenMoves(g);
}

bool Offered(const Game& g, PlayerPrompt prompt, const Control& button) {
  return g.Prompt == prompt && button.Enabled;
}

bool WinsOnTheDiscard(const Game& g) {
  const int d = g.LastDiscarder;
  return d >= 1 && d <= 3 && IsWaiting(g.Hand[0].size()) && IsWinningHandWith(g.Hand[0], g.LastDiscard) > 0;
}

bool WinsBySelfDraw(const Game& g) { return DueToDiscard(g) && IsWinningHand(g.Hand[0]) > 0; }
}  // namespace

void OnHandTileClicked(Game& g, int n) {
  if (TablePaused(g)) return;
  switch (g.Prompt) {
    case PlayerPrompt::Discard:
    case PlayerPrompt::OwnTurnOffer: return Discard(g, n + 1);
    case PlayerPrompt::ClaimOffer: return Decline(g);
    case PlayerPrompt::None: return;
  }
}

void OnHandTileMouseMove(Game& g, int n, double x, double y) {
  if (TablePaused(g)) return;
  if (n < 0 || n >= static_cast<int>(g.form.handTiles.size())) return;
  Control& tile = g.form.handTiles[static_cast<std::size_t>(n)];
  const bool inside = x >= 0 && x <= tile.Width && y >= 0 && y <= tile.Height;
  tile.Top = inside ? kRaisedHandTop : kHandTop;
}

void OnPongButtonClicked(Game& g, int) {
  if (TablePaused(g)) return;
  if (!Offered(g, PlayerPrompt::ClaimOffer, g.form.pongButton)) return;
  if (DueToDiscard(g) || !HoldsCopies(g.Hand[0], g.LastDiscard, 2)) return Decline(g);
  PlaySound(g, "sound/碰.wav");
  WithdrawOffer(g, PlayerPrompt::Discard);
  RemoveCopies(g.Hand[0], g.LastDiscard, 2);
  RecordMeld(g, 0, g.LastDiscard);
  // The hand now waits for a discard with no tile drawn: nothing may be framed as drawn.
  g.LastDrawn = {};
  ++g.stats.pongs;
  g.LastDiscarder = 0;
  g.CurrentSeat = 0;
  ShowPongMeld(g, 0);
  g.AwaitingPlayer = 1;
}

void OnKongButtonClicked(Game& g, int) {
  if (TablePaused(g)) return;
  const bool ofDiscard = Offered(g, PlayerPrompt::ClaimOffer, g.form.kongButton);
  if (!ofDiscard && !Offered(g, PlayerPrompt::OwnTurnOffer, g.form.kongButton)) return;
  PlaySound(g, "sound/杠.wav");
  g.AwaitingPlayer = 1;
  // Nothing acts on the hand during the kongs' pauses.
  WithdrawOffer(g, PlayerPrompt::None);
  if (ofDiscard) {
    KongOfDiscard(g);
  } else if (ConcealedKongs(g)) {
    AddedKongs(g);
  }
  if (g.HandOver != 1 && DueToDiscard(g)) g.Prompt = PlayerPrompt::Discard;
}

void OnPassButtonClicked(Game& g, int) {
  if (TablePaused(g)) return;
  if (g.Prompt == PlayerPrompt::ClaimOffer) return Decline(g);
  if (g.Prompt == PlayerPrompt::OwnTurnOffer) WithdrawOffer(g, PlayerPrompt::Discard);
}

// The hand is tested again: only a winning hand is settled, whatever the buttons showed.
void OnWinButtonClicked(Game& g, int) {
  if (TablePaused(g)) return;
  if (Offered(g, PlayerPrompt::ClaimOffer, g.form.winButton)) {
    if (!WinsOnTheDiscard(g)) return Decline(g);
    g.AwaitingPlayer = 1;
    SettleDiscardWin(g, 0, g.LastDiscarder);
  } else if (Offered(g, PlayerPrompt::OwnTurnOffer, g.form.winButton)) {
    if (!WinsBySelfDraw(g)) return WithdrawOffer(g, PlayerPrompt::Discard);
    g.AwaitingPlayer = 1;
    SettleSelfDraw(g, 0);
  }
}

namespace {
// Self-play answers for seat 0 by the computer seats' rules: every win, kong and pong, then a
// discard chosen by ChooseDiscard; a strong seat 0 weighs its own kongs and discards by the strong rule
// (the claims it declines are never offered).
void AnswerAutomatically(Game& g) {
  const Form& f = g.form;
  const bool ownTurn = g.Prompt == PlayerPrompt::OwnTurnOffer;
  if (f.winButton.Enabled) {
    OnWinButtonClicked(g);
  } else if (f.kongButton.Enabled && (!ownTurn || SeatTakesOwnKong(g, 0))) {
    OnKongButtonClicked(g);
  } else if (f.pongButton.Enabled) {
    OnPongButtonClicked(g);
  }
  const bool mustDiscard = g.Prompt == PlayerPrompt::Discard || g.Prompt == PlayerPrompt::OwnTurnOffer;
  if (g.HandOver != 1 && mustDiscard) OnHandTileClicked(g, DiscardPosition(g, 0) - 1);
}

bool PlayerHasAnswered(const Game& g) { return g.HandOver == 1 || g.Prompt == PlayerPrompt::None; }
}  // namespace

void WaitForPlayerAnswer(Game& g) {
  if (g.autoPlay) {
    while (!PlayerHasAnswered(g)) AnswerAutomatically(g);
    return;
  }
  g.host.wait(-1, PlayerHasAnswered);
}
