#pragma once
#include <array>
#include <initializer_list>
#include <string>

#include "core/game.h"
#include "core/sort.h"
#include "engine/controls.h"
#include "engine/turn_loop.h"
#include "support/game_fixture.h"

// A hand set up mid-deal: given hands, the next ordinary draws from slot 52 on, and an empty
// wall after them, so the hand ends as drawn if nobody wins.
class TableScenario : public GameFixture {
 protected:
  void SetUpTable(std::array<const char*, 4> hands, std::initializer_list<const char*> draws, int startSeat) {
    for (std::size_t s = 0; s < 4; ++s) game.Hand[s] = PaiXu(hands[s]);
    for (TileCode& slot : game.Wall) slot.clear();
    int slot = 52;
    for (const char* tile : draws) game.Wall[static_cast<std::size_t>(slot++)] = tile;
    game.WallPos = 52;
    game.WallLeft = static_cast<int>(draws.size()) + 4;  // room for replacement draws
    game.CurrentSeat = startSeat;
    game.LastDiscard = "00";
    game.form.Command2.Enabled = false;
    game.form.HScroll2.Value = 4;
  }

  void Play() { MaJiangMain(game); }

  std::string HandResult() const {
    const Form& f = game.form;
    return f.Text19.Caption + " " + f.Text20.Caption + " " + f.Text21.Caption + " " + f.Text22.Caption;
  }
};

// Scripted answers of the human player, run on every pump.
inline void PassEveryOffer(Game& g) {
  if (g.form.Command6.Enabled) Command6_Click(g);
}

inline void DiscardFirstTileWhenDue(Game& g) {
  if (IsDueToDiscard(g.Hand[0].size()) && !g.form.Command5.Enabled) Picture8_Click(g, 0);
}
