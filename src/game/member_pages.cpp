/*
 * Moves the member browser between the local page, the score page and the sign-up page, building
 * each address from the settings and the form's boxes. The pages are reached through Navigate,
 * while ScoreViewShown records whether the switch button last led to the score or the local page.
 * The countdown has no variable of its own: its label holds the seconds, and each tick reads them
 * back, and at zero the score page replaces the local one.
 */
#include "game/member_pages.h"

#include <algorithm>
#include <filesystem>

#include "game/game.h"
#include "core/numbers.h"
#include "game/announcement.h"
#include "online/percent_encoding.h"

namespace {
// The countdown is shown in a label made for up to three digits.
constexpr int kLongestCountdown = 999;

void Navigate(Game& g, std::string address) {
  Control& browser = g.form.memberBrowser;
  // Value goes up on every call, so it changes even when the address is the same as before.
  browser.Caption = std::move(address);
  ++browser.Value;
}

void SetCountdown(Game& g, int seconds) {
  // Settings outside the range are pulled in: 1500 becomes 999 and -5 becomes 0.
  g.form.pageCountdown.Caption = FormatPlainNumber(std::clamp(seconds, 0, kLongestCountdown));
}

// Base address, the member number's value, then the identifier: the start both pages share.
std::string MemberAddress(const Game& g) {
  return g.settings.baseAddress + PercentEncodeGbk(g.form.memberNumberBox.Caption) +
         "&jiqima=" + PercentEncodeGbk(g.InstallId);
}

void ShowScorePage(Game& g) {
  g.online.ScoreViewShown = 1;
  Navigate(g, ScoreAddress(g));
}
}  // namespace

std::string LocalPageAddress(const Game& g, Language language) {
  std::string folder = std::filesystem::absolute(g.settings.dataDir).lexically_normal().generic_string();
  while (folder.size() > 1 && folder.back() == '/') folder.pop_back();
  // A data folder at the root would otherwise give two slashes before the page's name.
  if (folder == "/") folder.clear();
  const std::string page = folder + "/" + g.settings.localPage;
  if (language != Language::English) return page;
  // Beside the page, with ".en" before its extension; a page without one shows as it is.
  std::filesystem::path english(page);
  const std::filesystem::path extension = english.extension();
  // With "page.html" the extension ".html" is replaced by ".en.html", giving "page.en.html".
  english.replace_extension(".en" + extension.string());
  std::error_code unreadable;
  // The error_code form does not throw; a file that cannot be examined counts as absent and the
  // plain page is used.
  return std::filesystem::is_regular_file(english, unreadable) ? english.generic_string() : page;
}

std::string LocalPageAddress(const Game& g) { return LocalPageAddress(g, g.settings.shownLanguage); }

void LocalPageFollowsLanguage(Game& g) {
  const std::string& shown = g.form.memberBrowser.Caption;
  const std::string wanted = LocalPageAddress(g);
  // Testing both languages' addresses recognises the local page whichever language it was opened
  // in, and leaves a score or sign-up page alone. Without an English file both addresses are
  // equal, so nothing reloads.
  const bool onLocalPage = shown == LocalPageAddress(g, Language::Chinese) || shown == LocalPageAddress(g, Language::English);
  if (onLocalPage && shown != wanted) Navigate(g, wanted);
}

std::string ScoreAddress(const Game& g) {
  return MemberAddress(g) + "&yonghuming =" + PercentEncodeGbk(g.form.memberNameBox.Caption) +
         "&defen=" + PercentEncodeGbk(PlainTotal(g));
}

std::string SignUpAddress(const Game& g) {
  const OnlineForm& f = g.form;
  return MemberAddress(g) + "&yonghuming=" + PercentEncodeGbk(f.memberNameBox.Caption) +
         "&dizhi=" + PercentEncodeGbk(f.memberAddressBox.Caption) +
         "&dianhua=" + PercentEncodeGbk(f.memberPhoneBox.Caption);
}

void ShowLocalPage(Game& g) {
  g.online.ScoreViewShown = 0;
  SetCountdown(g, g.settings.countdownStart);
  Navigate(g, LocalPageAddress(g));
}

void OnPageCountdownTick(Game& g) {
  const double left = ParseLeadingNumber(g.form.pageCountdown.Caption) - 1;
  g.form.pageCountdown.Caption = FormatPlainNumber(left);
  // A label at 1 becomes 0 and goes on to the score page; a label at 2 becomes 1 and waits.
  if (left > 0) return;
  ShowScorePage(g);
  g.form.pageCountdownTimer.Enabled = false;
}

void OnPageSwitchButtonClicked(Game& g, int) {
  if (g.online.ScoreViewShown != 1) {
    ShowScorePage(g);
    return;
  }
  Navigate(g, LocalPageAddress(g));
  g.online.ScoreViewShown = 0;
  SetCountdown(g, g.settings.countdownRestart);
  g.form.pageCountdownTimer.Start();
}

void OnSignUpButtonClicked(Game& g, int) { Navigate(g, SignUpAddress(g)); }
