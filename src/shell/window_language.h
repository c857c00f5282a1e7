#pragma once
#include <QLocale>
#include <QString>
#include <QTranslator>
#include <string>

#include "core/language.h"

// English for an English desktop, Chinese for every other.
Language DesktopLanguage(const QLocale& locale = QLocale::system());

// The application's translator for the language the window shows. The game writes its texts in
// Chinese; in English the window looks each one up as it draws it.
class WindowLanguage {
 public:
  WindowLanguage() = default;
  WindowLanguage(const WindowLanguage&) = delete;
  WindowLanguage& operator=(const WindowLanguage&) = delete;
  ~WindowLanguage();

  // True when the window's words change. Should the English words fail to load, the window
  // stays in Chinese.
  bool show(Language language);
  Language shown() const { return installed_ ? Language::English : Language::Chinese; }

 private:
  QTranslator translator_;
  Language asked_ = Language::Chinese;
  bool installed_ = false;
};

// What the window shows for a text of the game: its translation, else, line by line, the
// translation of the line with its numbers taken out ("本局：-300" as "本局：%1", "还剩 12 秒" as
// "还剩 %1 秒"), else the text.
QString ShownText(const std::string& text);
// Pictures with words drawn on them have a counterpart in each language.
std::string ShownPicture(const std::string& name);
