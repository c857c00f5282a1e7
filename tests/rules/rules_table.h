#pragma once
#include <array>
#include <initializer_list>
#include <string>

#include "game/game.h"
#include "engine/draws.h"
#include "support/game_fixture.h"

// A table mid-hand for the rules: hands and melds as given, a wall whose replacement slots hold
// the given tiles and whose other slots are still to be drawn.
class RulesTable : public GameFixture {
 protected:
  RulesTable() {
    for (std::size_t slot = 52; slot < 108; ++slot) game.table.Wall[slot] = "11";
    game.table.WallPos = 52;
    game.table.WallLeft = 40;
    game.form.speedBar.Value = 4;
  }

  // Tiles for the replacement draws, first draw first.
  void Replacements(std::initializer_list<const char*> tiles) {
    int draw = 1;
    for (const char* tile : tiles) game.table.Wall[static_cast<std::size_t>(ReplacementSlots[draw++])] = tile;
  }

  // Pongs of the given kinds, and the seat's count of kongs.
  void Melds(int seat, std::initializer_list<const char*> codes, int kongs = 0) {
    for (const char* code : codes) RecordMeld(game.table, seat, code, 3);
    game.table.Melds[static_cast<std::size_t>(seat)].kongs = kongs;
  }

  std::array<int, 4> Settled() const { return game.table.LastSettlement; }

  bool HumanOfferedWin() const {
    const bool waits = game.table.Phase == HandPhase::ClaimOffer || game.table.Phase == HandPhase::PlayerTurn;
    return game.form.winButton.Enabled && game.form.passButton.Enabled && waits;
  }
};
