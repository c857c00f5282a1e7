/*
 * Routes a key press to the part of the window that is showing. The pause and sound keys work even
 * while the table is paused; help and Escape come next, then the puzzle, the link game or, with no
 * side panel open, the table.
 */
#include "game/keys.h"

#include "game/game.h"
#include "game/table_keys.h"
#include "game/link_game.h"
#include "game/puzzle_game.h"
#include "game/chrome.h"
#include "game/menu.h"
#include "game/player_page.h"
#include "game/sound.h"

namespace {
constexpr int kKeySpace = 32;
constexpr int kKeyF1 = 112;

bool LinkPanelShown(const Game& g) { return g.form.sidePanels[1].Visible; }

bool SidePanelShown(const Game& g) {
  for (const Control& panel : g.form.sidePanels) {
    if (panel.Visible) return true;
  }
  return false;
}
}  // namespace

void OnKeyDown(Game& g, int keyCode) {
  if (keyCode == kKeyF3 || keyCode == kKeyPause) return TogglePause(g);
  if (keyCode == 'M') return ToggleSound(g);
  if (TablePaused(g)) return;
  if (keyCode == kKeyF1) return OnHelpItemClicked(g, -1);
  // An Escape that closes nothing goes on to the panel or table below.
  if (keyCode == kKeyEscape && CloseMenuAndPages(g)) return;
  if (PuzzlePanelShown(g)) {
    if (keyCode == kKeySpace) {
      PuzzleStart(g);
    } else if (g.puzzle.PuzzleActive == 1) {
      PuzzleKey(g, keyCode);
    }
  } else if (LinkPanelShown(g)) {
    if (keyCode == 'H') OnLinkHintClicked(g);
  } else if (!SidePanelShown(g)) {
    TableKeyDown(g, keyCode);
  }
  PuzzleWinTests(g);
}
