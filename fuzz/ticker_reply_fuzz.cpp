// The announcement server's reply, split into arrivals at arbitrary points. After every arrival
// the ticker shows plain, bounded text; an arrival without both markers leaves it as it was; a
// click on the ticker opens nothing but a web address.
//
// Input: byte 0 holds the number of cuts (low four bits) and whether to push the reply across
// the arrival limit behind plain filler (high four bits all set); then two bytes per cut, its
// place as a fraction of the reply; the rest is the reply.
#include <algorithm>
#include <cctype>
#include <string>
#include <vector>

#include "game/game.h"
#include "core/random.h"
#include "fuzz_targets.h"
#include "game/announcement.h"
#include "support/fake_host.h"
#include "text_checks.h"

namespace {
// An arrival is read up to 64 KiB; one GBK byte gives at most three bytes of UTF-8.
constexpr std::size_t kArrivalLimit = 64 * 1024;
constexpr std::size_t kTickerLimit = 3 * kArrivalLimit;

struct Reply {
  std::string bytes;
  std::vector<std::size_t> cuts;  // ascending places in bytes
};

Reply ReadReply(std::string_view input) {
  const PiecedInput pieced = ReadPiecedInput(input);
  Reply reply;
  reply.bytes = pieced.bytes;
  // Filler that converts in one step keeps the fuzzer fast; the reply's middle meets the limit.
  if (pieced.flags == 0xF0 && reply.bytes.size() / 2 < kArrivalLimit) {
    reply.bytes.insert(0, kArrivalLimit - reply.bytes.size() / 2, 'x');
  }
  reply.cuts = CutPlaces(pieced.fractions, reply.bytes.size());
  return reply;
}

bool IsAsciiText(std::string_view bytes) {
  return std::all_of(bytes.begin(), bytes.end(), [](char c) { return c >= 0x20 && c < 0x7F; });
}

// For a reply in printable ASCII the notice is plain to see without decoding.
std::string AsciiNotice(std::string_view arrival) {
  std::string_view notice = arrival.substr(arrival.find("ggbegin") + 7);
  return std::string(notice.substr(0, notice.find("ggend")));
}

bool StartsWithWebScheme(std::string_view url) {
  std::string head(url.substr(0, 8));
  std::transform(head.begin(), head.end(), head.begin(), [](unsigned char c) { return std::tolower(c); });
  return head.starts_with("http://") || head.starts_with("https://");
}

void CheckOpenedAddresses(const FakeHost& host) {
  for (const std::string& url : host.openedUrls) {
    const bool blank = std::any_of(url.begin(), url.end(), [](char c) {
      return static_cast<unsigned char>(c) <= 0x20 || c == 0x7F || c == '\\';
    });
    FuzzCheck(StartsWithWebScheme(url) && !blank, "a ticker click opens only a web address", url);
  }
}

void CheckArrival(const Game& g, std::string_view arrival, const std::string& before) {
  const std::string& ticker = g.form.tickerLabel.Caption;
  FuzzCheck(IsValidUtf8(ticker), "the ticker shows valid UTF-8", ticker);
  FuzzCheck(!HasControlCharacter(ticker), "the ticker shows no control characters", ticker);
  FuzzCheck(ticker.size() <= kTickerLimit, "the ticker text is bounded", std::to_string(ticker.size()));
  const bool bothMarkers = arrival.find("ggbegin") != std::string_view::npos && arrival.find("ggend") != std::string_view::npos;
  if (!bothMarkers) FuzzCheck(ticker == before, "an arrival without both markers leaves the ticker", ticker);
  if (bothMarkers && IsAsciiText(arrival) && arrival.size() <= kArrivalLimit) {
    FuzzCheck(ticker == AsciiNotice(arrival), "a plain reply shows the text between the markers", ticker);
  }
}
}  // namespace

int FuzzTickerReply(const std::uint8_t* data, std::size_t size) {
  const Reply reply = ReadReply(AsText(data, size));
  Pcg32Random random(1);
  FakeHost host;
  Game game(random, host);
  host.attach(game);
  game.form.tickerLabel.Caption = game.settings.noticeText;
  std::size_t from = 0;
  std::vector<std::size_t> ends = reply.cuts;
  ends.push_back(reply.bytes.size());
  for (const std::size_t end : ends) {
    const std::string_view arrival = std::string_view(reply.bytes).substr(from, end - from);
    from = end;
    const std::string before = game.form.tickerLabel.Caption;
    OnReportReplyArrived(game, arrival);
    CheckArrival(game, arrival, before);
    OnTickerScrollTick(game);
    OnTickerClicked(game, 0);
  }
  FuzzCheck(host.openedUrls.size() <= ends.size(), "one click opens at most one address");
  CheckOpenedAddresses(host);
  return 0;
}
