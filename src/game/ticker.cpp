/*
 * Scrolls the notice across the window and opens the web address in it when clicked. The label's
 * caption is both what is shown and what the click reads, so the address has to be part of the
 * notice text.
 */
#include "game/ticker.h"

#include "game/game.h"
#include "game/announcement.h"
#include "online/web_address.h"

namespace {
constexpr double kStep = 60;
constexpr double kWrapAt = -50000;
// From here to kWrapAt takes 1667 ticks: after 1666 the label is at -49960, and the next step
// passes the limit.
constexpr double kRestartAt = 50000;
constexpr std::string_view kClickWord = "点击";

// The text after the first "点击", else from the second character on.
std::string_view ClickTarget(std::string_view text) {
  if (const auto at = text.find(kClickWord); at != std::string_view::npos) return text.substr(at + kClickWord.size());
  if (text.empty()) return text;
  // Steps over UTF-8 continuation bytes (10xxxxxx), so the cut never falls inside the first
  // character.
  std::size_t next = 1;
  while (next < text.size() && (static_cast<unsigned char>(text[next]) & 0xC0) == 0x80) ++next;
  return text.substr(next);
}
}  // namespace

void SetBuiltInNotice(Game& g) {
  g.NoticeText = g.settings.noticeText;
  g.form.tickerLabel.Caption = g.NoticeText;
}

void OnTickerScrollTick(Game& g) {
  Control& ticker = g.form.tickerLabel;
  ticker.Left -= kStep;
  if (ticker.Left <= kWrapAt) ticker.Left = kRestartAt;
}

void OnTickerClicked(Game& g, int) {
  const std::string_view target = ClickTarget(g.form.tickerLabel.Caption);
  if (IsWebAddress(target)) g.host.openUrl(std::string(target));
}
