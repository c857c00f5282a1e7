#include "game/language_switch.h"

#include "game/game.h"
#include "game/member_pages.h"
#include "storage/player_prefs.h"

void ChooseStartLanguage(Game& g, std::optional<Language> asked, Language desktops) {
  g.settings.shownLanguage = asked ? *asked : g.settings.language.value_or(desktops);
  ShowLanguageSwitch(g);
  LocalPageFollowsLanguage(g);
}

// Each language names itself, so a player who reads only the other one finds the way back.
void ShowLanguageSwitch(Game& g) {
  g.form.LanguageButton.Caption = g.settings.shownLanguage == Language::English ? "中文" : "English";
}

void LanguageButtonClick(Game& g, int) {
  if (TablePaused(g)) return;
  const Language other =
      g.settings.shownLanguage == Language::English ? Language::Chinese : Language::English;
  g.settings.shownLanguage = other;
  g.settings.language = other;
  SavePlayerPrefs(g.settings);
  ShowLanguageSwitch(g);
  LocalPageFollowsLanguage(g);
}
