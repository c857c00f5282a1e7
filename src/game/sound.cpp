/*
 * Plays sounds only while settings.soundOn is set, and flips that flag for the key and the button,
 * saving it before the caption is redrawn.
 */
#include "game/sound.h"

#include "game/game.h"
#include "storage/player_prefs.h"

void PlaySound(Game& g, std::string_view relativePath) {
  if (g.settings.soundOn) g.host.playSound(relativePath);
}

void ShowSoundSwitch(Game& g) { g.form.soundButton.Caption = g.settings.soundOn ? "声音：开 (M)" : "声音：关 (M)"; }

void ToggleSound(Game& g) {
  g.settings.soundOn = !g.settings.soundOn;
  SavePlayerPrefs(g.settings);
  ShowSoundSwitch(g);
}

void OnSoundButtonClicked(Game& g, int) {
  // The pause check sits here; ToggleSound itself has none.
  if (!TablePaused(g)) ToggleSound(g);
}
