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
    for (std::size_t s = 0; s < 4; ++s) game.Hand[s] = SortTiles(hands[s]);
    for (TileCode& slot : game.Wall) slot.clear();
    int slot = 52;
    for (const char* tile : draws) game.Wall[static_cast<std::size_t>(slot++)] = tile;
    game.WallPos = 52;
    game.WallLeft = static_cast<int>(draws.size()) + 4;  // room for replacement draws
    game.CurrentSeat = startSeat;
    game.LastDiscard = "00";
    game.form.shuffleButton.Enabled = false;
    game.form.speedBar.Value = 4;
  }

  void Play() { PlayHand(game); }

  std::string HandResult() const {
    const Form& f = game.form;
    return f.ownHandResult.Caption + " " + f.rightHandResult.Caption + " " + f.topHandResult.Caption + " " +
           f.leftHandResult.Caption;
  }
};

// Scripted answers of the human player, run on every pump.
inline void PassEveryOffer(Game& g) {
  if (g.form.passButton.Enabled) OnPassButtonClicked(g);
}

inline void DiscardFirstTileWhenDue(Game& g) {
  if (IsDueToDiscard(g.Hand[0].size()) && !g.form.kongButton.Enabled) OnHandTileClicked(g, 0);
}
