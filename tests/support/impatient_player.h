#pragma once
#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include "core/random.h"

class Game;
struct Control;

// How the player's actions reach the table: straight to the handlers on the virtual clock, or
// through the real window's widgets and key events.
class PlayerHands {
 public:
  virtual ~PlayerHands() = default;
  virtual void click(Game& g, Control& c) = 0;
  virtual void chooseTab(Game& g, int tab) = 0;
  virtual void press(Game& g, int keyCode) = 0;
  virtual void hover(Game& g, int tile, double x, double y) = 0;
};

// Straight to the handlers. A click on a control that is not on screen still arrives, as a
// click queued before the window caught up with the table would.
class HandlerHands final : public PlayerHands {
 public:
  void click(Game& g, Control& c) override;
  void chooseTab(Game& g, int tab) override;
  void press(Game& g, int keyCode) override;
  void hover(Game& g, int tile, double x, double y) override;
};

// A seeded random player who clicks whatever is on the table at random moments, inside every
// pause, and checks the table's invariants around every click.
class ImpatientPlayer {
 public:
  ImpatientPlayer(std::uint64_t seed, PlayerHands& hands) : dice_(seed), hands_(hands) {}

  // One moment of the player: look, perhaps click, look again.
  void Moment(Game& g);
  // Call before a hand is dealt and once the deal button's handler has returned.
  void HandStarts(const Game& g);
  void HandPlayed(const Game& g);

  long moments = 0;
  long clicks = 0;
  std::string violation;

 private:
  // What must not move once the hand is settled.
  struct SettledTable {
    std::array<std::string, 4> hands;
    std::array<int, 4> melds{};
    int discards = 0;
    int wallPos = 0;
    int kongDraws = 0;
    std::uint64_t settlements = 0;
    bool operator==(const SettledTable&) const = default;
  };
  static SettledTable Snapshot(const Game& g);

  void Check(const Game& g, const char* when);
  void CheckNothingActsAfterTheSettlement(const Game& g);
  // Returns true when the click was one of the buttons that start a new hand.
  bool ClickSomething(Game& g);
  int Pick(int n);
  int TileToClick(const Game& g, int anyTile);

  Pcg32Random dice_;
  PlayerHands& hands_;
  std::optional<SettledTable> settled_;
  std::uint64_t settlementsBefore_ = 0;
  std::uint64_t kongsBefore_ = 0;
};
