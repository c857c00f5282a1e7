#pragma once
#include <array>
#include <initializer_list>
#include <string>

#include "core/game.h"
#include "core/numbers.h"
#include "engine/draws.h"
#include "support/game_fixture.h"

// A table mid-hand for the rules: hands and melds as given, a wall whose replacement slots hold
// the given tiles and whose other slots are still to be drawn.
class RulesTable : public GameFixture {
 protected:
  RulesTable() {
    for (std::size_t slot = 52; slot < 108; ++slot) game.Wall[slot] = "11";
    game.WallPos = 52;
    game.WallLeft = 40;
    game.form.speedBar.Value = 4;
  }

  // Tiles for the replacement draws, first draw first.
  void Replacements(std::initializer_list<const char*> tiles) {
    int draw = 1;
    for (const char* tile : tiles) game.Wall[static_cast<std::size_t>(ReplacementSlots[draw++])] = tile;
  }

  void Melds(int seat, std::initializer_list<const char*> codes, int kongs = 0) {
    auto& row = game.MeldRow[static_cast<std::size_t>(seat)];
    std::size_t cell = 1;
    for (const char* code : codes) row[cell++] = code;
    SetMeldCount(game, seat, static_cast<int>(codes.size()));
    if (kongs > 0) SetKongCount(game, seat, kongs);
  }

  std::string Cell(int seat, int cell) const {
    return game.MeldRow[static_cast<std::size_t>(seat)][static_cast<std::size_t>(cell)].str();
  }

  // The values of the settlement, from the hidden result boxes it fills.
  std::array<int, 4> Settled() {
    std::array<int, 4> v{};
    for (int seat = 0; seat < 4; ++seat)
      v[static_cast<std::size_t>(seat)] = static_cast<int>(ParseLeadingNumber(game.form.HandResult(seat).Caption));
    return v;
  }

  bool HumanOfferedWin() const {
    return game.form.winButton.Enabled && game.form.passButton.Enabled && game.AwaitingPlayer == 1;
  }
};
