/*
 * Turns the program's arguments into one CommandLine value, or into an Error action with a
 * message. ParseCommandLine walks them once from left to right and hands values to small parsers
 * that check form and range; the first bad one ends the walk. Rules that span several options wait
 * until after the loop, so that the options may come in any order. ApplyCommandLine is a separate
 * step that lays a given server over the settings.
 */
#include "console/command_line.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <variant>

#include "core/tile_counts.h"
#include "storage/settings.h"
#include "core/tiles.h"
#include "online/web_address.h"

namespace {
// Accepts a number only if it fills the whole text and lies within min and max. "12x" fails
// because reading stops before the end, and a leading space or plus sign fails too, as
// std::from_chars skips neither.
template <typename T>
std::optional<T> ParseNumber(std::string_view text, T min, T max) {
  T value{};
  const char* end = text.data() + text.size();
  auto [ptr, ec] = std::from_chars(text.data(), end, value);
  if (ec != std::errc() || ptr != end || text.empty() || value < min || value > max) return std::nullopt;
  return value;
}

constexpr const char* kOneTask = "--selfplay, --waits, --hint and --bot each do a whole run: give one of them";

CommandLine Only(CommandLine::Action action) {
  CommandLine c;
  c.action = action;
  return c;
}

CommandLine Fail(std::string message) {
  CommandLine c = Only(CommandLine::Action::Error);
  c.error = std::move(message);
  return c;
}

// An empty name would pass, as all_of holds for no characters; ParseServer turns that away
// beforehand. The cast is needed because isalnum is undefined for negative char values.
bool IsHostName(std::string_view host) {
  return std::all_of(host.begin(), host.end(), [](char c) {
    return std::isalnum(static_cast<unsigned char>(c)) || c == '-' || c == '.' || c == '_';
  });
}

// HOST or HOST:PORT, an IPv6 host in brackets; a message saying what is wrong otherwise.
std::variant<CommandLine::Server, std::string> ParseServer(std::string_view value) {
  std::string_view host = value;
  std::optional<std::string_view> port;
  const bool v6 = value.starts_with('[');
  if (v6) {
    const auto close = value.find(']');
    if (close == std::string_view::npos) return "--server: an IPv6 address needs its closing bracket";
    // For "[::1]:8080" the bracket closes at index 4, so the host is the three characters "::1"
    // and the rest is ":8080". The host is kept without brackets, and OnServer puts them back.
    host = value.substr(1, close - 1);
    const std::string_view rest = value.substr(close + 1);
    if (!rest.empty() && !rest.starts_with(':')) return "--server: only :PORT may follow the bracket";
    if (!rest.empty()) port = rest.substr(1);
  } else if (const auto colon = value.find(':'); colon != std::string_view::npos) {
    // With two or more colons and no brackets there is no telling where the address ends and the
    // port begins.
    if (value.find(':', colon + 1) != std::string_view::npos) {
      return "--server: put an IPv6 address in brackets, e.g. [::1]:8080";
    }
    host = value.substr(0, colon);
    // A colon with nothing after it sets an empty port, which is not the same as no port:
    // ParseNumber refuses it below.
    port = value.substr(colon + 1);
  }
  if (host.empty()) return "--server needs a host, e.g. 127.0.0.1:8080";
  if (!(v6 ? IsIPv6Address(host) : IsHostName(host))) {
    return "--server: not a host name or address: " + std::string(host);
  }
  CommandLine::Server server{std::string(host)};
  // Without a port, the server keeps the one a new Server starts with.
  if (port) {
    const auto number = ParseNumber<int>(*port, 1, 65535);
    if (!number) return "--server: the port must be a whole number from 1 to 65535";
    server.port = *number;
  }
  return server;
}
// HOST:PORT/CODE, the code six letters or digits.
std::optional<std::string> ParseTableAddress(std::string_view value, CommandLine::Bot& bot) {
  // The last slash is the one that counts. An earlier one stays in the server text, so
  // "a/b/K7M2QX" fails because "a/b" is no host name.
  const auto slash = value.rfind('/');
  // A returned text means failure here and in ParseBotOption; nullopt means the value was taken.
  if (slash == std::string_view::npos) return "--join takes HOST:PORT/CODE, e.g. 127.0.0.1:8080/K7M2QX";
  const std::string_view code = value.substr(slash + 1);
  const bool codeOk = code.size() == 6 && std::all_of(code.begin(), code.end(), [](char c) {
    return std::isdigit(static_cast<unsigned char>(c)) || std::isupper(static_cast<unsigned char>(c));
  });
  if (!codeOk) return "--join: a table code is six capital letters or digits";
  auto server = ParseServer(value.substr(0, slash));
  if (std::holds_alternative<std::string>(server)) return "--join: not HOST:PORT: " + std::string(value.substr(0, slash));
  // The bot is filled in only after both the code and the server have passed.
  bot.server = std::get<CommandLine::Server>(std::move(server));
  bot.code = std::string(code);
  return std::nullopt;
}

// The options only a bot takes; a message for a bad value.
std::optional<std::string> ParseBotOption(std::string_view arg, std::string_view value, CommandLine::Bot& bot) {
  if (arg == "--join") return ParseTableAddress(value, bot);
  if (arg == "--name") {
    if (value.empty() || value.size() > 24) return std::string("--name takes 1 to 24 characters");
    bot.name = value;
  } else if (arg == "--hands") {
    const auto hands = ParseNumber<long>(value, 1, 1'000'000'000L);
    if (!hands) return std::string("--hands needs a number of hands");
    bot.hands = *hands;
  } else if (arg == "--speed") {
    const auto speed = ParseNumber<int>(value, 0, 30);
    if (!speed) return std::string("--speed needs 0 (no pauses) to 30");
    bot.speed = *speed;
  } else if (arg == "--answer-seconds") {
    const auto seconds = ParseNumber<int>(value, 1, 300);
    if (!seconds) return std::string("--answer-seconds needs 1 to 300");
    bot.answerSeconds = *seconds;
  } else {
    // This last branch takes whatever is left, which is --wait-seconds as long as IsBotOption lets
    // nothing else through. A new bot option needs a name there and a branch above this one.
    const auto seconds = ParseNumber<int>(value, 0, 3600);
    if (!seconds) return std::string("--wait-seconds needs 0 to 3600");
    bot.waitSeconds = *seconds;
  }
  return std::nullopt;
}

bool IsBotOption(std::string_view arg) {
  return arg == "--join" || arg == "--name" || arg == "--hands" || arg == "--speed" || arg == "--answer-seconds" ||
         arg == "--wait-seconds";
}

// Seat numbers 0..3 separated by commas.
bool ParseSeats(std::string_view list, SeatPlay play, SeatPlays& seats) {
  // For "1,3" the pieces start at 0 and 2; the second finds no comma, so min ends it at 3, and
  // start becomes 4 and stops the loop. The <= lets an empty piece at the end be read and refused,
  // so "1," and an empty list both fail.
  for (std::size_t start = 0; start <= list.size();) {
    const std::size_t comma = std::min(list.find(',', start), list.size());
    const auto seat = ParseNumber<int>(list.substr(start, comma - start), 0, 3);
    if (!seat) return false;
    // A seat named twice keeps the later play, also across --strong-seats and --hint-seats.
    seats[static_cast<std::size_t>(*seat)] = play;
    start = comma + 1;
  }
  return true;
}
}  // namespace

bool ReadShownHand(std::string_view hand, std::string& error) {
  if (!ReadTypedHand(hand, error)) return false;
  if (IsWaiting(hand.size()) || IsDueToDiscard(hand.size())) return true;
  error = "a hand has 1, 2, 4, 5, 7, 8, 10, 11, 13 or 14 tiles";
  return false;
}

// The same test as ReadShownHand, for callers that need no message.
bool IsHandString(std::string_view hand) {
  std::string error;
  return ReadShownHand(hand, error);
}

// The defaults and ranges here are plain text, so a change to a limit in the parsers has to be
// repeated in this string.
std::string UsageText() {
  return "Usage: majiang [options]\n"
         "  --help               show this text\n"
         "  --version            show the version\n"
         "  --data DIR           folder of pictures and sounds (default: beside the program,\n"
         "                       or share/majiang of the prefix it is installed in)\n"
         "  --user-data          keep majiang.ini in $XDG_DATA_HOME/majiang (~/.local/share/majiang),\n"
         "                       made when missing, instead of the working folder\n"
         "  --seed S             seed of the tile shuffle (default: from the clock)\n"
         "  --show-hand HAND     start with this hand in the player's row, e.g. 1112131415\n"
         "  --tab N              open tab N: 0 table, 1 settings, 2 link-match, 3 puzzle\n"
         "  --lang zh|en         show the window in Chinese or English for this run (default: the\n"
         "                       player's choice, else English for an English locale, else Chinese)\n"
         "  --screenshot FILE    save a PNG of the window once it is painted, then exit\n"
         "  --selfplay N         play N hands headless with four computer seats and print a summary\n"
         "  --strong-seats LIST  in self-play, the seats (0 to 3, e.g. 1,3) that play strong\n"
         "  --hint-seats LIST    in self-play, the seats that discard as the hint advises\n"
         "  --waits HAND         print the tiles that would complete HAND and exit\n"
         "  --hint HAND          print the suggested discard of a 14-tile HAND and exit (with --seed)\n"
         "  --server HOST[:PORT] send the score report to this server and open the member pages there\n"
         "                       (port 80 unless given), over the one in majiang.conf\n"
         "  --bot                play headless at a server's table (with --join) and print each\n"
         "                       settlement and the totals in the server's seat order\n"
         "  --join HOST:PORT/CODE  the table; a code no table has makes one with that code\n"
         "  --hands N            with --bot, the hands to play (1)\n"
         "  --strong             with --bot, play the strong rule; a table it makes has strong seats\n"
         "  --wait-seconds S     with --bot, a table it makes starts S seconds after the last join (3),\n"
         "                       or once four people sit\n"
         "  --speed N            with --bot, a table it makes pauses 20 x N ms between moves (0)\n"
         "  --answer-seconds S   with --bot, a table it makes gives each answer S seconds\n"
         "  --name NAME          with --bot, the name it sits under (bot)\n";
}

CommandLine ParseCommandLine(const std::vector<std::string_view>& args) {
  CommandLine c;
  // Kept apart from c.action so that "none chosen" can be told from an action; the checks after
  // the loop rely on it.
  std::optional<CommandLine::Action> chosen;  // by --selfplay, --waits, --hint or --bot
  bool botOptions = false;
  // Repeating the same action is allowed and the later value wins, while a second, different one
  // is refused.
  const auto choose = [&chosen](CommandLine::Action action) {
    if (chosen && *chosen != action) return false;
    chosen = action;
    return true;
  };
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string_view arg = args[i];
    // Help and version answer at once with a fresh CommandLine, dropping the options read so far.
    // A mistake further left is still reported first.
    if (arg == "--help" || arg == "-h") return Only(CommandLine::Action::Help);
    if (arg == "--version") return Only(CommandLine::Action::Version);
    if (arg == "--user-data") {
      c.inUserDataFolder = true;
      continue;
    }
    if (arg == "--bot" || arg == "--strong") {
      if (arg == "--strong") c.bot.strong = true;
      if (arg == "--bot" && !choose(CommandLine::Action::Bot)) return Fail(kOneTask);
      // --strong counts as a bot option but does not choose the bot, so on its own it is refused
      // after the loop.
      botOptions |= arg == "--strong";
      continue;
    }
    // An option that takes a value must be listed here and also have a branch below, because the
    // final else treats any other as --selfplay. Checking the name before the value makes a
    // misspelt last option "unknown" rather than short of a value.
    const bool takesValue = arg == "--data" || arg == "--seed" || arg == "--show-hand" || arg == "--tab" ||
                            arg == "--screenshot" || arg == "--selfplay" || arg == "--server" ||
                            arg == "--waits" || arg == "--hint" || arg == "--strong-seats" ||
                            arg == "--hint-seats" || arg == "--lang" || IsBotOption(arg);
    if (!takesValue) return Fail("unknown option: " + std::string(arg));
    if (i + 1 >= args.size()) return Fail(std::string(arg) + " needs a value");
    // The next argument is taken whatever it looks like: "--data --help" names a folder "--help"
    // and shows no help.
    const std::string_view value = args[++i];
    if (arg == "--data") {
      c.dataDir = value;
    } else if (arg == "--seed") {
      // The whole 64-bit range is allowed, but "-1" is not, since from_chars reads no minus sign
      // for an unsigned type.
      c.seed = ParseNumber<std::uint64_t>(value, 0, UINT64_MAX);
      if (!c.seed) return Fail("--seed needs a whole number");
    } else if (arg == "--show-hand") {
      if (std::string error; !ReadShownHand(value, error)) return Fail("--show-hand: " + error);
      c.showHand = std::string(value);
    } else if (arg == "--tab") {
      c.tab = ParseNumber<int>(value, 0, 3);
      if (!c.tab) return Fail("--tab needs 0, 1, 2 or 3");
    } else if (arg == "--lang") {
      c.language = LanguageNamed(value);
      if (!c.language) return Fail("--lang needs zh or en");
    } else if (arg == "--screenshot") {
      if (value.empty()) return Fail("--screenshot needs a file name");
      c.screenshot = std::string(value);
    } else if (arg == "--server") {
      auto server = ParseServer(value);
      if (auto* message = std::get_if<std::string>(&server)) return Fail(std::move(*message));
      c.server = std::get<CommandLine::Server>(std::move(server));
    } else if (IsBotOption(arg)) {
      if (auto problem = ParseBotOption(arg, value, c.bot)) return Fail(std::move(*problem));
      botOptions = true;
    } else if (arg == "--waits" || arg == "--hint") {
      if (!choose(arg == "--waits" ? CommandLine::Action::Waits : CommandLine::Action::Hint)) return Fail(kOneTask);
      c.adviceHand = value;
    } else if (arg == "--strong-seats") {
      if (!ParseSeats(value, SeatPlay::Strong, c.seatPlay)) return Fail("--strong-seats needs seats 0 to 3 such as 1,3");
    } else if (arg == "--hint-seats") {
      if (!ParseSeats(value, SeatPlay::Hint, c.seatPlay)) return Fail("--hint-seats needs seats 0 to 3 such as 0");
    } else {
      const auto hands = ParseNumber<long>(value, 1, 1'000'000'000'000L);
      if (!hands) return Fail("--selfplay needs a number of hands");
      if (!choose(CommandLine::Action::SelfPlay)) return Fail(kOneTask);
      c.selfPlayHands = *hands;
    }
  }
  // An empty optional differs from every action, so seat lists are also refused when no action was
  // chosen at all.
  if (chosen != CommandLine::Action::SelfPlay && c.seatPlay != SeatPlays{}) {
    return Fail("--strong-seats and --hint-seats choose seats for --selfplay only");
  }
  if (chosen != CommandLine::Action::Bot && botOptions) return Fail("--join, --hands, --strong and the like are for --bot only");
  // Only --join sets the code, and never to an empty one, so an empty code means --join was not
  // given.
  if (chosen == CommandLine::Action::Bot && c.bot.code.empty()) return Fail("--bot needs --join HOST:PORT/CODE");
  // With no action chosen, c keeps the one it was made with.
  if (chosen) c.action = *chosen;
  return c;
}

namespace {
// The member pages live on the same server as the report: the base address keeps its path and
// query and takes the server's scheme, host and port.
std::string OnServer(const std::string& baseAddress, const CommandLine::Server& server) {
  // An IPv6 host goes back into brackets, or its colons would run into the one before the port.
  // Port 80 is left out because it is the default for http.
  std::string authority = IsIPv6Address(server.host) ? "[" + server.host + "]" : server.host;
  if (server.port != 80) authority += ":" + std::to_string(server.port);
  const auto scheme = baseAddress.find("://");
  // The search starts three characters past the scheme's colon, so the two slashes of "://" are
  // not taken for the path. A base address with no scheme or no path gets the built-in page
  // instead.
  const auto path = scheme == std::string::npos ? std::string::npos : baseAddress.find('/', scheme + 3);
  return "http://" + authority + (path == std::string::npos ? "/majiang/huiyuan.asp?zhucehao=" : baseAddress.substr(path));
}
}  // namespace

void ApplyCommandLine(const CommandLine& c, Settings& settings) {
  // Without --server the settings stay as they were. Otherwise host, port and base address change
  // together, so that the report and the member pages go to the same server.
  if (!c.server) return;
  settings.serverHost = c.server->host;
  settings.serverPort = c.server->port;
  settings.baseAddress = OnServer(settings.baseAddress, *c.server);
}
