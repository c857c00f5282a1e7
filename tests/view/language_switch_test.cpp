// Which language the window starts in, and the switch that changes it and is remembered.
#include "game/language_switch.h"

#include <gtest/gtest.h>

#include <fstream>
#include <optional>
#include <string>

#include "game/game.h"
#include "core/random.h"
#include "game/startup.h"
#include "storage/player_prefs.h"
#include "support/fake_host.h"
#include "game/player_page.h"
#include "game/sound.h"

namespace {
constexpr Language kZh = Language::Chinese;
constexpr Language kEn = Language::English;

void WriteAll(const std::string& path, const std::string& text) { std::ofstream(path, std::ios::binary) << text; }

struct WindowTable {
  Pcg32Random random{5};
  FakeHost host;
  Game game{random, host};
  explicit WindowTable(std::optional<Language> asked = std::nullopt, Language desktops = kZh) {
    host.attach(game);
    OnWindowLoad(game);
    ChooseStartLanguage(game, asked, desktops);
  }
};

TEST(StartLanguage, CommandLineThenPlayersChoiceThenDesktop) {
  struct Case {
    const char* file;  // the player's file, before start-up
    std::optional<Language> asked;
    Language desktops;
    Language shown;
  };
  const Case cases[] = {
      {"", std::nullopt, kZh, kZh},
      {"", std::nullopt, kEn, kEn},
      {"language = en\n", std::nullopt, kZh, kEn},
      {"language = zh\n", std::nullopt, kEn, kZh},
      {"language = en\n", kZh, kEn, kZh},
      {"", kEn, kZh, kEn},
      // A value the game does not know counts as no choice.
      {"language = fr\n", std::nullopt, kEn, kEn},
      {"language = EN\n", std::nullopt, kZh, kZh},
  };
  for (const Case& c : cases) {
    WriteAll(kPlayerPrefsFile, c.file);
    const WindowTable t(c.asked, c.desktops);
    EXPECT_EQ(t.game.settings.shownLanguage, c.shown) << c.file << " asked " << (c.asked ? NameOf(*c.asked) : "-");
    // The switch names the other language in that language's own words.
    EXPECT_EQ(t.game.form.LanguageButton.Caption, c.shown == kEn ? "中文" : "English");
  }
}

TEST(LanguageSwitch, TurnsTheWindowAndIsRememberedOverTheDesktop) {
  {
    WindowTable t(std::nullopt, kZh);
    LanguageButtonClick(t.game, -1);
    EXPECT_EQ(t.game.settings.shownLanguage, kEn);
    EXPECT_EQ(t.game.form.LanguageButton.Caption, "中文");
  }
  EXPECT_EQ(WindowTable(std::nullopt, kZh).game.settings.shownLanguage, kEn);
  {
    WindowTable t(std::nullopt, kZh);
    LanguageButtonClick(t.game, -1);
    EXPECT_EQ(t.game.settings.shownLanguage, kZh);
  }
  EXPECT_EQ(WindowTable(std::nullopt, kEn).game.settings.shownLanguage, kZh) << "the choice outweighs the desktop";
}

// --lang is for one run: saving the sound switch afterwards must not store it as the choice.
TEST(LanguageSwitch, CommandLineLanguageIsNotSavedAsTheChoice) {
  {
    WindowTable t(kEn, kZh);
    OnSoundButtonClicked(t.game, -1);
  }
  EXPECT_EQ(WindowTable(std::nullopt, kZh).game.settings.shownLanguage, kZh);
}

TEST(LanguageSwitch, DoesNothingWhileThePauseSignIsUp) {
  WindowTable t;
  TogglePause(t.game);
  LanguageButtonClick(t.game, -1);
  EXPECT_EQ(t.game.settings.shownLanguage, kZh);
  TogglePause(t.game);
  LanguageButtonClick(t.game, -1);
  EXPECT_EQ(t.game.settings.shownLanguage, kEn);
}
}  // namespace
