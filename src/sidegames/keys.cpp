/*
 * Routes a key press to the hint button or to the puzzle panel.
 */
#include "sidegames/keys.h"

#include "advice/advice.h"
#include "core/game.h"
#include "sidegames/puzzle_game.h"
#include "view/chrome.h"

namespace {
constexpr int kKeySpace = 32;
}

void Form_KeyDown(Game& g, int keyCode) {
  if (keyCode == kHintKey && !PuzzlePanelShown(g)) HintButton_Click(g);
  if (PuzzlePanelShown(g)) {
    // Space starts the puzzle even while one is active, so PuzzleKey never receives it.
    if (keyCode == kKeySpace) {
      PuzzleStart(g);
    } else if (g.puzzle.PuzzleActive == 1) {
      PuzzleKey(g, keyCode);
    }
  }
  // Runs after every key, handled or not.
  PuzzleWinTests(g);
}
