/*
 * Turns the table's events into changes on the form and into sounds. Each handler reads the Table
 * it is given and passes the drawing to the view functions, so the rules of play stay out of here.
 * Sounds go through PlaySound and so obey the player's switch.
 */
#include "game/window_events.h"

#include "game/advice.h"
#include "game/game.h"
#include "game/player_page.h"
#include "game/sound.h"
#include "view/discard_view.h"
#include "view/hand_view.h"
#include "view/meld_view.h"
#include "view/settlement_view.h"
#include "view/view_ops.h"

namespace {
// Table slot numbers are shifted by this to index WallTiles(): slot 52 is index 0, slot 55 index
// 3.
constexpr int kFirstWallSlot = 52;
}  // namespace

void WindowEvents::drew(const Table& t, int) {
  // Hidden here as well as by the redraw timer, which a settlement stops first.
  HideDrawnWallTile(g_.form, t);
}

void WindowEvents::drewReplacement(const Table&, int, int slot) {
  SetVisible(g_.form.WallTiles(), slot - kFirstWallSlot, false);
}

void WindowEvents::discarded(const Table& t) {
  // ShowDiscard's result decides whether the sound is played at all.
  if (ShowDiscard(g_.form, g_.anim, t, g_.TileImagePath)) PlaySound(g_, DiscardSound(t.LastDiscard));
}

void WindowEvents::melded(const Table& t, int seat, MeldKind kind, std::string_view tile) {
  Form& f = g_.form;
  switch (kind) {
    // Pong and exposed kong are drawn from the table alone; the other two kongs also need the tile
    // passed in.
    case MeldKind::Pong: return ShowPongMeld(f, t, seat);
    case MeldKind::ExposedKong: return ShowExposedKongMeld(f, t, seat);
    case MeldKind::ConcealedKong: return ShowConcealedKongMeld(f, t, seat, tile);
    case MeldKind::AddedKong: return ShowAddedKongMeld(f, t, seat, tile);
  }
}

void WindowEvents::offerChanged(const Table& t) {
  Form& f = g_.form;
  f.winButton.Enabled = t.Offered.win;
  f.kongButton.Enabled = t.Offered.kong;
  f.pongButton.Enabled = t.Offered.pong;
  // Passing is possible exactly while some claim is on offer.
  f.passButton.Enabled = t.Offered.any();
}

void ShowHandSettled(Game& g, const Table& t) {
  // An empty name means this settlement has no sound.
  if (const std::string_view sound = SettlementSound(t.LastSettlement); !sound.empty()) PlaySound(g, sound);
  ShowSettlement(g.form, t);
  FinishGlide(g.form, g.anim);
  // The waits, the hint button and its mark belong to a hand in play.
  RefreshAdvice(g);
}

void WindowEvents::settled(const Table& t) {
  ShowHandSettled(g_, t);
  // Recording stays outside ShowHandSettled, so a caller that only wants the settlement drawn does
  // not add the hand to the player's record.
  RecordPlayerHand(g_, t.LastSettlement);
}

void WindowEvents::sound(TableSound sound) {
  PlaySound(g_, sound == TableSound::Pong ? "sound/碰.wav" : "sound/杠.wav");
}
