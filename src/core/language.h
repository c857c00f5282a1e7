#pragma once
#include <optional>
#include <string_view>

// The window's two languages. The game's texts are written in Chinese; the window translates
// them when English is shown.
enum class Language { Chinese, English };

// "zh" or "en", as typed on the command line and kept in the player's file.
std::optional<Language> LanguageNamed(std::string_view name);
const char* NameOf(Language language);
