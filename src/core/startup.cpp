/*
 * Fills a new Game with its start-up state, from identifier and starting seat to tile pictures and
 * loaded files, then shows the local page.
 */
#include "core/startup.h"

#include <string>

#include "core/game.h"
#include "core/numbers.h"
#include "online/install_id.h"
#include "online/member_pages.h"
#include "online/ticker.h"
#include "storage/score_file.h"
#include "view/player_page.h"

int SeatFromDraw(float r) {
  if (r <= 0.25F) return 0;
  if (r <= 0.5F) return 1;
  if (r <= 0.75F) return 2;
  return 3;
}

int InstallNumberOf(std::string_view installId) {
  std::string digits;
  // The leading 0 takes one of the five places, so four digits of the identifier count:
  // "a7b42c193" gives "07421", thus 7421.
  for (char c : "0" + std::string(installId)) {
    if (c >= '0' && c <= '9' && digits.size() < 5) digits += c;
  }
  return static_cast<int>(ParseLeadingNumber(digits));
}

void OnWindowLoad(Game& g) {
  // Step 1, seeding, is the caller's: the generator is built seeded before the Game.
  SetBuiltInNotice(g);
  g.InstallId = InstallIdentifier(16);
  g.CurrentSeat = 0;
  // Derived from InstallId, which must be set first.
  g.InstallNumber = InstallNumberOf(g.InstallId);
  g.CurrentSeat = SeatFromDraw(g.random.Next());
  g.LastDiscard = "00";
  g.QuadPatterns = MakeQuadPatterns();
  g.TileImagePath = MakeTileImagePaths();
  LoadScoreFile(g);
  LoadPlayerFiles(g);
  ShowLocalPage(g);
}
