#include "game/announcement.h"

#include <optional>

#include "online/percent_encoding.h"

#include "game/game.h"
#include "core/gbk.h"
#include "core/numbers.h"
#include "online/plain_text.h"
#include "online/web_address.h"

namespace {
constexpr std::string_view kNoName = "未输入或老版本";
constexpr std::string_view kBegin = "ggbegin";
constexpr std::string_view kEnd = "ggend";
// One arrival is read this far at most; the rest of an oversized reply is ignored.
constexpr std::size_t kMaxArrival = 64 * 1024;

// HTTP/1.1 needs the host, with the port when it is not the default; an IPv6 address goes in
// brackets.
std::string HostLine(const Settings& s) {
  // Host ::1 with port 8080 gives "Host: [::1]:8080"; with port 80 the line ends after the
  // bracket.
  const std::string host = WithoutControls(s.serverHost);
  std::string line = "Host: " + (IsIPv6Address(host) ? "[" + host + "]" : host);
  if (s.serverPort != 80) line += ":" + std::to_string(s.serverPort);
  return line;
}

std::string ReportBody(const Game& g) {
  const OnlineForm& f = g.form;
  return "defen=" + PercentEncodeGbk(PlainTotal(g)) + "&jiqima=" + PercentEncodeGbk(g.InstallId) +
         "&xh=" + PercentEncodeGbk(f.memberNameBox.Caption) +
         "&zhucehao=" + PercentEncodeGbk(f.memberNumberBox.Caption);
}

// UTF-8 continuation bytes have the form 10xxxxxx; any other byte, or the end of the text, is a
// place where a character may be split off.
bool StartsCharacter(std::string_view text, std::size_t at) {
  return at == text.size() || (static_cast<unsigned char>(text[at]) & 0xC0) != 0x80;
}

// What the player typed into the stand-in, which stays whole around it; nothing for a text that
// is not the stand-in with something put in.
std::optional<std::string> TypedIntoStandIn(std::string_view text) {
  if (text.size() <= kNoName.size()) return std::nullopt;
  for (std::size_t at = 0; at <= kNoName.size(); ++at) {
    if (StartsCharacter(kNoName, at) && text.starts_with(kNoName.substr(0, at)) && text.ends_with(kNoName.substr(at))) {
      return std::string(text.substr(at, text.size() - kNoName.size()));
    }
  }
  return std::nullopt;
}

std::string ReportRequest(const Settings& s, const std::string& body) {
  const std::string lines[] = {
      "GET /majiang/ggg.asp HTTP/1.1",
      "Accept: */*",
      "Accept-Language: zh-cn",
      "Content-Type: application/x-www-form-urlencoded",
      "Accept-Encoding: gzip, deflate",
      "User-Agent: Mozilla/4.0 (compatible; MSIE 6.0; Windows NT 5.1; SV1)",
      HostLine(s),
      "Content-Length: " + std::to_string(body.size()),
      "Connection: Keep-Alive",
      "Cookie: " + WithoutControls(s.cookieName) + "=" + WithoutControls(s.cookieValue),
  };
  std::string request;
  for (const auto& line : lines) request += line + "\r\n";
  return request + "\r\n" + body;
}
}  // namespace

std::string_view MemberName(const Game& g) {
  const std::string& name = g.form.memberNameBox.Caption;
  return name == kNoName ? std::string_view() : std::string_view(name);
}

void OnMemberNameEdited(Game& g) {
  std::string& name = g.form.memberNameBox.Caption;
  if (auto typed = TypedIntoStandIn(name)) name = std::move(*typed);
}

std::string PlainTotal(const Game& g) { return FormatPlainNumber(static_cast<double>(g.ownTable().Totals[0])); }

void OnReportTick(Game& g) {
  g.host.socketClose();
  g.host.socketConnect(g.settings.serverHost, g.settings.serverPort);
}

void OnReportConnected(Game& g) {
  if (g.InstallId.empty()) g.InstallId = "999999";
  if (g.form.memberNameBox.Caption.empty()) g.form.memberNameBox.Caption = kNoName;
  g.form.pageCountdownTimer.Interval = 1000;
  // The percent-encoded body is plain ASCII, so the Content-Length counted before the conversion
  // to GBK still holds after it.
  g.host.socketSend(Utf8ToGbk(ReportRequest(g.settings, ReportBody(g))));
}

void OnReportReplyArrived(Game& g, std::string_view bytes) {
  const std::string text = GbkToUtf8(bytes.substr(0, kMaxArrival));
  const auto begin = text.find(kBegin);
  // An incomplete reply leaves the ticker as it is; the next arrival brings the reply again from
  // its start, with more behind it.
  if (begin == std::string::npos || text.find(kEnd) == std::string::npos) return;
  std::string_view notice = std::string_view(text).substr(begin + kBegin.size());
  notice = notice.substr(0, notice.find(kEnd));
  g.form.tickerLabel.Caption = WithoutControls(notice);
}
