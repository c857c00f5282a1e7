// Any arguments (the input split at NUL bytes): the parse answers with an error text exactly
// when it fails, a parse that succeeds holds only usable values, and writing those values back
// as arguments, every option of them, parses to the same thing.
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "fuzz_targets.h"
#include "console/command_line.h"
#include "text_checks.h"

namespace {
using Action = CommandLine::Action;

// The views point into the input, which must outlive them. Empty input gives no arguments, while a
// NUL at the very end gives an empty last one: "a" followed by NUL becomes "a" and "".
std::vector<std::string_view> Arguments(std::string_view input) {
  std::vector<std::string_view> args;
  if (input.empty()) return args;
  for (std::size_t start = 0;;) {
    const std::size_t end = input.find('\0', start);
    // For the last piece end is npos, and substr cuts the oversized length off at the end of the
    // input.
    args.push_back(input.substr(start, end - start));
    if (end == std::string_view::npos) return args;
    start = end + 1;
  }
}

// Looks at each argument, even one that stands as another option's value, so a match shows that
// the words were there, not that help or version had to be the answer.
bool Asks(const std::vector<std::string_view>& args, Action action) {
  for (const std::string_view arg : args) {
    if (action == Action::Help && (arg == "--help" || arg == "-h")) return true;
    if (action == Action::Version && arg == "--version") return true;
  }
  return false;
}

// The seats a list option names, as the option takes them ("1,3"); empty when none.
std::string SeatsPlaying(const SeatPlays& seats, SeatPlay play) {
  // Built in ascending seat order, with a comma before each seat but the first: seats 0 and 2 on
  // this play give "0,2".
  std::string list;
  for (std::size_t seat = 0; seat < seats.size(); ++seat) {
    if (seats[seat] != play) continue;
    if (!list.empty()) list += ',';
    list += std::to_string(seat);
  }
  return list;
}

std::string ServerArgument(const CommandLine::Server& server) {
  // A host holding a colon is put in brackets so that the port's colon stays distinct: host "a:b"
  // with port 80 gives "[a:b]:80".
  const bool v6 = server.host.find(':') != std::string::npos;
  return (v6 ? "[" + server.host + "]" : server.host) + ":" + std::to_string(server.port);
}

// The values of a successful parse as the arguments that ask for them: every option.
std::vector<std::string> AsArguments(const CommandLine& c) {
  std::vector<std::string> args;
  // Absent values add no argument, so the reparse has to arrive at the same defaults for them.
  if (!c.dataDir.empty()) args.insert(args.end(), {"--data", c.dataDir});
  if (c.inUserDataFolder) args.emplace_back("--user-data");
  if (c.seed) args.insert(args.end(), {"--seed", std::to_string(*c.seed)});
  if (c.showHand) args.insert(args.end(), {"--show-hand", *c.showHand});
  if (c.screenshot) args.insert(args.end(), {"--screenshot", *c.screenshot});
  if (c.tab) args.insert(args.end(), {"--tab", std::to_string(*c.tab)});
  if (c.language) args.insert(args.end(), {"--lang", NameOf(*c.language)});
  if (c.server) args.insert(args.end(), {"--server", ServerArgument(*c.server)});
  if (c.action == Action::SelfPlay) args.insert(args.end(), {"--selfplay", std::to_string(c.selfPlayHands)});
  if (c.action == Action::Waits) args.insert(args.end(), {"--waits", c.adviceHand});
  if (c.action == Action::Hint) args.insert(args.end(), {"--hint", c.adviceHand});
  // A seat on neither of these plays appears in neither list, and the reparse must give it the
  // same play by default.
  for (const auto& [option, play] : {std::pair{"--strong-seats", SeatPlay::Strong}, std::pair{"--hint-seats", SeatPlay::Hint}}) {
    if (const std::string list = SeatsPlaying(c.seatPlay, play); !list.empty()) args.insert(args.end(), {option, list});
  }
  return args;
}

bool SameServer(const std::optional<CommandLine::Server>& a, const std::optional<CommandLine::Server>& b) {
  // Two absent servers are the same; one absent and one present differ.
  if (!a || !b) return !a && !b;
  return a->host == b->host && a->port == b->port;
}

bool SameValues(const CommandLine& a, const CommandLine& b) {
  // The error text is not compared. A reparse that ends in Action::Error still shows, because its
  // action differs from that of the successful parse.
  return a.action == b.action && a.dataDir == b.dataDir && a.inUserDataFolder == b.inUserDataFolder &&
         a.seed == b.seed && a.showHand == b.showHand && a.screenshot == b.screenshot && a.tab == b.tab &&
         a.language == b.language && a.selfPlayHands == b.selfPlayHands && a.adviceHand == b.adviceHand &&
         a.seatPlay == b.seatPlay && SameServer(a.server, b.server);
}

// Expects a successful parse that is neither help nor version: AsArguments writes no option for
// those two, so they could not pass the round trip at the end.
void CheckValues(const CommandLine& c) {
  FuzzCheck(!c.showHand || IsHandString(*c.showHand), "a hand to show is a hand string", c.showHand.value_or(""));
  FuzzCheck(!c.tab || (*c.tab >= 0 && *c.tab <= 3), "a tab to open exists");
  FuzzCheck(!c.screenshot || !c.screenshot->empty(), "a screenshot has a file name");
  // The equality works both ways: self-play with 0 hands breaks it, and so does a hand count above
  // 0 with any other action.
  FuzzCheck((c.action == Action::SelfPlay) == (c.selfPlayHands > 0), "self-play has hands to play, and only self-play");
  FuzzCheck(c.action == Action::SelfPlay || c.seatPlay == SeatPlays{}, "seats are chosen for self-play only");
  FuzzCheck(c.action == Action::Waits || c.action == Action::Hint || c.adviceHand.empty(),
            "a hand to advise on comes with --waits or --hint only", c.adviceHand);
  FuzzCheck(!c.server || (!c.server->host.empty() && c.server->port >= 1 && c.server->port <= 65535),
            "a server has a host and a port", c.server ? c.server->host : "");
  // Has to outlive the parse on the next line, whose string views point into these strings.
  const std::vector<std::string> again = AsArguments(c);
  const CommandLine reparsed = ParseCommandLine(std::vector<std::string_view>(again.begin(), again.end()));
  std::string written;
  for (const std::string& arg : again) written += arg + ' ';
  FuzzCheck(SameValues(reparsed, c), "the values written back as arguments parse the same", written + reparsed.error);
}
}  // namespace

int FuzzCommandLine(const std::uint8_t* data, std::size_t size) {
  const std::vector<std::string_view> args = Arguments(AsText(data, size));
  const CommandLine c = ParseCommandLine(args);
  // This also works both ways: an error text on a successful parse breaks it as much as a failure
  // without one.
  FuzzCheck(c.error.empty() == (c.action != Action::Error), "a failed parse says why, and only a failed one");
  if (c.action == Action::Help || c.action == Action::Version) {
    FuzzCheck(Asks(args, c.action), "help and version answer only when asked");
    // Defaults with the action alone set, so a value kept from an argument beside --help or
    // --version shows up as a difference.
    CommandLine answerOnly;
    answerOnly.action = c.action;
    FuzzCheck(SameValues(c, answerOnly), "help and version carry no other values");
  } else if (c.action != Action::Error) {
    CheckValues(c);
  }
  return 0;
}
