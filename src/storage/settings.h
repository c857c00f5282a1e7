#pragma once
#include <array>
#include <optional>
#include <string>

#include "core/language.h"

// Values the game leaves to its installer. Defaults here; majiang.conf in the data folder and
// the command line override them.
struct Settings {
  std::string dataDir = ".";
  // Announcement server.
  std::string serverHost = "gg.majiang-table.net";
  int serverPort = 80;
  std::string cookieName = "ASPSESSIONIDQSRTBDCA";
  std::string cookieValue = "KMBPNDFBLGOCHEAHKJPLMOAD";
  std::string noticeText = "欢迎来到麻将桌！每30秒更新一次公告。点击https://majiang-table.net";
  // Member pages.
  std::string baseAddress = "http://gg.majiang-table.net/majiang/huiyuan.asp?zhucehao=";
  std::string localPage = "web/index.html";
  int countdownStart = 60;
  int countdownRestart = 120;
  // The tiles that would complete the player's hand, shown on the felt (0 hides them).
  bool showWaits = true;
  // Seal addends of the score file: 4, 6, 6, 4 and 2 digits.
  std::array<long, 5> sealAddends = {4721, 100237, 103519, 3817, 58};
  // The player's own choice, kept in the player's file in the working folder.
  bool soundOn = true;
  // The three computer seats play the strong rule instead of the classic one.
  bool strongOpponents = false;
  // The player's choice of language, kept in the same file; none made: the desktop's is shown.
  std::optional<Language> language;
  // What the window shows now: the command line's choice, else the player's, else the desktop's.
  Language shownLanguage = Language::Chinese;
  // The table's size in percent, one of kZoomSteps (storage/zoom_steps.h).
  int zoomPercent = 100;
};
