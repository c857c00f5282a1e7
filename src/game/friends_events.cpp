/*
 * Draws a hand played on the server with the same views and window events as a local hand. Each
 * event that carries a table goes through take, which drops it once the player has left and
 * otherwise puts the seat's view into the Game's table; from there on only the Game's table is
 * read.
 */
#include "game/friends_events.h"

#include "game/friends_table.h"
#include "game/game.h"
#include "game/hand_start.h"
#include "view/discard_view.h"
#include "view/meld_view.h"

bool FriendsEvents::take(const Table& t) {
  if (!g_.friends.active) return false;
  // No copy is made when the caller already hands over the Game's own table.
  if (&t != &g_.table) g_.table = t;
  return true;
}

void FriendsEvents::dealt(const Table& t) {
  if (!take(t)) return;
  // This clears the last settlement, so it comes before the new deal is drawn.
  ShowFriendsHandStarted(g_);
  ShowDealtTable(g_);
  // A table taken up again mid-hand has its discards and melds already.
  FinishGlide(g_.form, g_.anim);
  ShowAllDiscards(g_.form, g_.table, g_.TileImagePath);
  ShowAllMelds(g_.form, g_.table);
}

void FriendsEvents::drew(const Table& t, int seat) {
  if (take(t)) g_.events.drew(g_.table, seat);
}

void FriendsEvents::drewReplacement(const Table& t, int seat, int slot) {
  if (take(t)) g_.events.drewReplacement(g_.table, seat, slot);
}

void FriendsEvents::discarded(const Table& t) {
  if (take(t)) g_.events.discarded(g_.table);
}

void FriendsEvents::melded(const Table& t, int seat, MeldKind kind, std::string_view tile) {
  if (take(t)) g_.events.melded(g_.table, seat, kind, tile);
}

void FriendsEvents::offerChanged(const Table& t) {
  if (take(t)) g_.events.offerChanged(g_.table);
}

void FriendsEvents::settled(const Table& t) {
  // The points are the server's to keep: nothing goes into this player's own record.
  if (!take(t)) return;
  ShowHandSettled(g_, g_.table);
  ShowFriendsHandSettled(g_);
}

void FriendsEvents::sound(TableSound sound) {
  if (g_.friends.active) g_.events.sound(sound);
}
