#pragma once
#include "engine/table_events.h"

class Game;

// The server's table, as this seat sees it, drawn the way the window draws its own: each event
// first takes the seat's view of the table into the Game, whose table the window's views read.
class FriendsEvents final : public TableEvents {
 public:
  explicit FriendsEvents(Game& game) : g_(game) {}
  void dealt(const Table& t) override;
  void drew(const Table& t, int seat) override;
  void drewReplacement(const Table& t, int seat, int slot) override;
  void discarded(const Table& t) override;
  void melded(const Table& t, int seat, MeldKind kind, std::string_view tile) override;
  void offerChanged(const Table& t) override;
  void settled(const Table& t) override;
  void sound(TableSound sound) override;

 private:
  // The view of the table, unless the player has left it meanwhile.
  bool take(const Table& t);

  Game& g_;
};
