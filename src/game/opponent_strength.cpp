/*
 * Flips the strong-opponents setting, saves it and redraws the button's caption from it; a paused
 * table ignores the click.
 */
#include "game/opponent_strength.h"

#include "game/game.h"
#include "storage/player_prefs.h"

void ShowOpponentStrength(Game& g) {
  g.form.strengthButton.Caption = g.settings.strongOpponents ? "对手：高手" : "对手：普通";
}

void OnStrengthButtonClicked(Game& g, int) {
  if (TablePaused(g)) return;
  g.settings.strongOpponents = !g.settings.strongOpponents;
  SavePlayerPrefs(g.settings);
  ShowOpponentStrength(g);
}
