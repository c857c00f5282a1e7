#pragma once
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "advice/seat_play.h"
#include "core/language.h"

struct Settings;

// What the command line asks for. Parsed before any window or application object exists, so
// --help, --version and --selfplay never touch the display.
struct CommandLine {
  enum class Action { Run, Help, Version, SelfPlay, Waits, Hint, Bot, Error };
  Action action = Action::Run;
  std::string error;  // for Action::Error

  std::string dataDir;  // empty: found from the executable's folder
  bool inUserDataFolder = false;  // work in $XDG_DATA_HOME/majiang, as the desktop's launcher asks
  std::optional<std::uint64_t> seed;
  std::optional<std::string> showHand;
  std::optional<std::string> screenshot;
  std::optional<int> tab;
  std::optional<Language> language;  // over the player's choice, for this run only
  long selfPlayHands = 0;
  std::string adviceHand;  // for Action::Waits and Action::Hint, as typed
  SeatPlays seatPlay{};  // in self-play, the seats named by --strong-seats and --hint-seats
  struct Server {
    std::string host;  // a name, an IPv4 address or an IPv6 address without its brackets
    int port = 80;
  };
  std::optional<Server> server;
  // --bot: a headless player at the table CODE on the server HOST:PORT.
  struct Bot {
    Server server;
    std::string code;
    long hands = 1;
    bool strong = false;
    double waitSeconds = 3;
    int speed = 0;
    int answerSeconds = 0;  // 0: the server's
    std::string name = "bot";
  };
  Bot bot;
};

CommandLine ParseCommandLine(const std::vector<std::string_view>& args);
// Puts what the command line sets over the settings read from majiang.conf.
void ApplyCommandLine(const CommandLine& c, Settings& settings);
std::string UsageText();
// A hand the player's row can hold: real tile codes, no kind more than four times, and 1, 2, 4,
// 5, 7, 8, 10, 11, 13 or 14 tiles. False with a message saying what is wrong otherwise.
bool ReadShownHand(std::string_view hand, std::string& error);
bool IsHandString(std::string_view hand);
