/*
 * Turns language codes into languages and back; matching is exact, so "EN" gives nullopt.
 */
#include "core/language.h"

std::optional<Language> LanguageNamed(std::string_view name) {
  if (name == "zh") return Language::Chinese;
  if (name == "en") return Language::English;
  return std::nullopt;
}

const char* NameOf(Language language) { return language == Language::English ? "en" : "zh"; }
