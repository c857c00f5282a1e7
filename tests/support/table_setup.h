#pragma once
#include <array>
#include <initializer_list>

#include "game/game.h"
#include "core/sort.h"

// A hand set up mid-deal: given hands, the next ordinary draws from slot 52 on, and an empty
// wall after them, so the hand ends as drawn if nobody wins.
inline void SetUpTable(Game& g, std::array<const char*, 4> hands, std::initializer_list<const char*> draws,
                       int startSeat) {
  for (std::size_t s = 0; s < 4; ++s) g.table.Hand[s] = SortTiles(hands[s]);
  for (TileCode& slot : g.table.Wall) slot.clear();
  int slot = 52;
  for (const char* tile : draws) g.table.Wall[static_cast<std::size_t>(slot++)] = tile;
  g.table.WallPos = 52;
  g.table.WallLeft = static_cast<int>(draws.size()) + 4;  // room for replacement draws
  g.table.CurrentSeat = startSeat;
  g.table.LastDiscard = "00";
  g.form.shuffleButton.Enabled = false;
  g.form.speedBar.Value = 4;
}
