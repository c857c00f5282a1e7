/*
 * Fills the Game when the main window loads: notice, identifier, opening seat and tile paths
 * first, then the saved files, then the page.
 */
#include "game/startup.h"

#include <string>

#include "core/numbers.h"
#include "core/wall.h"
#include "game/game.h"
#include "online/install_id.h"
#include "game/member_pages.h"
#include "game/ticker.h"
#include "game/score_file.h"
#include "game/player_page.h"

int InstallNumberOf(std::string_view installId) {
  // The leading 0 takes one of the five places, which leaves four for the identifier: "a12b345"
  // gives "01234", so 1234.
  std::string digits;
  for (char c : "0" + std::string(installId)) {
    if (c >= '0' && c <= '9' && digits.size() < 5) digits += c;
  }
  return static_cast<int>(ParseLeadingNumber(digits));
}

void OnWindowLoad(Game& g) {
  // Step 1, seeding, is the caller's: the generator is built seeded before the Game.
  SetBuiltInNotice(g);
  g.InstallId = InstallIdentifier(16);
  g.table.CurrentSeat = 0;
  // Must precede LoadScoreFile, which checks the fifth saved line against seat 0's total plus this
  // number.
  g.InstallNumber = InstallNumberOf(g.InstallId);
  g.table.CurrentSeat = SeatFromDraw(g.random.Next());
  g.table.LastDiscard = "00";
  g.TileImagePath = MakeTileImagePaths();
  LoadScoreFile(g);
  LoadPlayerFiles(g);
  ShowLocalPage(g);
}
