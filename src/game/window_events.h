#pragma once
#include "engine/table_events.h"

class Game;

// The table's events drawn on the window's Form, with the window's sounds and paced pauses.
class WindowEvents final : public TableEvents {
 public:
  explicit WindowEvents(Game& game) : g_(game) {}
  void drew(const Table& t, int seat) override;
  void drewReplacement(const Table& t, int seat, int slot) override;
  void discarded(const Table& t) override;
  void melded(const Table& t, int seat, MeldKind kind, std::string_view tile) override;
  void offerChanged(const Table& t) override;
  void settled(const Table& t) override;
  void sound(TableSound sound) override;

 private:
  Game& g_;
};

// The settlement drawn, with its sound; the hand's aids put away.
void ShowHandSettled(Game& g, const Table& t);
