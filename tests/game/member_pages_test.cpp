/*
 * Checks which page the member panel's browser shows, how the page addresses are built, and when a
 * countdown swaps the local page for the score page. The browser control's Caption holds the
 * current address and its Value counts page loads, so the tests need no real browser.
 * ScoreViewShown tells which way the switch button goes next. The countdown timer is enabled from
 * the start but has interval 0, and it begins to tick once a report has connected. Later tests add
 * a data folder with real files to follow the language switch.
 */
#include "game/member_pages.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <vector>

#include "game/announcement.h"
#include "game/language_switch.h"
#include "support/game_fixture.h"

namespace {
constexpr const char* kBase = "http://gg.majiang-table.net/majiang/huiyuan.asp?zhucehao=";

class MemberPages : public GameFixture {
 protected:
  // The values are chosen for the escaping: a negative total, a name outside ASCII and an address
  // with a dot. They are in place before the first page is shown.
  MemberPages() {
    game.settings.dataDir = "/opt/majiang";
    game.InstallId = "0123456789ABCDEF";
    game.table.Totals[0] = -150;
    game.form.memberNameBox.Caption = "张三";
    game.form.memberAddressBox.Caption = "a.b";
    game.form.memberPhoneBox.Caption = "139";
    game.form.memberNumberBox.Caption = "A1";
    ShowLocalPage(game);
  }
  const std::string& Address() const { return game.form.memberBrowser.Caption; }
  // Two loads of the same address leave the Caption as it was, so only this count can tell them
  // apart.
  int Navigations() const { return game.form.memberBrowser.Value; }
  const std::string& Countdown() const { return game.form.pageCountdown.Caption; }
  // The install id as it appears in an address, with every character written as its hex code, from
  // 0 as %30 to F as %46.
  static constexpr const char* kId = "%30%31%32%33%34%35%36%37%38%39%41%42%43%44%45%46";
};

TEST_F(MemberPages, StartUpShowsTheLocalPageWithASilentCountdown) {
  EXPECT_EQ(Address(), "/opt/majiang/web/index.html");
  EXPECT_EQ(Navigations(), 1);
  EXPECT_EQ(game.online.ScoreViewShown, 0);
  EXPECT_EQ(Countdown(), "60");
  // Enabled alone does not make the timer tick, since its interval is still 0.
  EXPECT_TRUE(game.form.pageCountdownTimer.Enabled);
  host.advance(10 * 60 * 1000);  // interval 0: no tick before a report has connected
  EXPECT_EQ(Countdown(), "60");
}

TEST_F(MemberPages, LocalAddressIsAbsolute) {
  // A closing slash must not be doubled, a step up with two dots is resolved, the root folder
  // gives a single leading slash, and a relative folder is completed from the working folder.
  const std::pair<const char*, std::string> kFolders[] = {
      {"/opt/majiang/", "/opt/majiang/web/index.html"},
      {"/opt/x/../majiang", "/opt/majiang/web/index.html"},
      {"/", "/web/index.html"},
      {".", std::filesystem::current_path().generic_string() + "/web/index.html"},
  };
  for (const auto& [folder, address] : kFolders) {
    game.settings.dataDir = folder;
    EXPECT_EQ(LocalPageAddress(game), address) << folder;
  }
}

TEST_F(MemberPages, AddressesCarryTheEscapedBoxes) {
  // Letters and digits are escaped too, while the dot stays: a.b becomes %61.%62. The name is sent
  // as its GBK bytes, two for each character, and the minus sign of -150 becomes %2D.
  EXPECT_EQ(SignUpAddress(game), std::string(kBase) + "%41%31&jiqima=" + kId +
                                     "&yonghuming=%D5%C5%C8%FD&dizhi=%61.%62&dianhua=%31%33%39");
  // The score page's key keeps its blank before the equals sign.
  EXPECT_EQ(ScoreAddress(game),
            std::string(kBase) + "%41%31&jiqima=" + kId + "&yonghuming =%D5%C5%C8%FD&defen=%2D%31%35%30");
  // An empty box keeps its key and leaves the value out, so the next key follows the equals sign
  // directly.
  game.form.memberNumberBox.Caption.clear();
  EXPECT_TRUE(SignUpAddress(game).starts_with(std::string(kBase) + "&jiqima=%30"));
  EXPECT_TRUE(ScoreAddress(game).starts_with(std::string(kBase) + "&jiqima=%30"));
}

TEST_F(MemberPages, SignUpLeavesTheViewAndTheCountdownAlone) {
  game.form.signUpButton.onClick(game, -1);
  EXPECT_EQ(Address(), SignUpAddress(game));
  EXPECT_EQ(game.online.ScoreViewShown, 0);
  EXPECT_EQ(Countdown(), "60");
}

TEST_F(MemberPages, CountdownRunsOnceAReportConnectsAndEndsOnTheScorePage) {
  game.form.pageCountdown.Caption = "3";
  // The connected report sets the timer ticking once a second, so two seconds take 3 down to 1.
  // The tick that writes 0 is the one that changes the page and stops the timer.
  OnReportConnected(game);
  host.advance(2000);
  EXPECT_EQ(Countdown(), "1");
  EXPECT_EQ(game.online.ScoreViewShown, 0);
  host.advance(1000);
  EXPECT_EQ(Countdown(), "0");
  EXPECT_EQ(game.online.ScoreViewShown, 1);
  EXPECT_EQ(Address(), ScoreAddress(game));
  EXPECT_FALSE(game.form.pageCountdownTimer.Enabled);
  host.advance(5000);
  EXPECT_EQ(Countdown(), "0");
}

TEST_F(MemberPages, CountdownAtZeroOrUnreadableSwitchesOnTheNextTick) {
  for (const char* start : {"0", "", "abc", "-7"}) {
    ShowLocalPage(game);
    game.form.pageCountdown.Caption = start;
    OnPageCountdownTick(game);
    EXPECT_EQ(game.online.ScoreViewShown, 1) << start;
    EXPECT_EQ(Address(), ScoreAddress(game)) << start;
  }
  // The last start was -7. The tick still takes off one, although the countdown was already below
  // zero.
  EXPECT_EQ(Countdown(), "-8");
}

TEST_F(MemberPages, SwitchTwiceFromTheScorePageGoesHomeAndStraightBack) {
  // Setting the interval by hand stands in for a connected report, so the countdown can run here.
  game.form.pageCountdownTimer.Interval = 1000;
  game.form.pageCountdown.Caption = "1";
  host.advance(1000);
  ASSERT_EQ(game.online.ScoreViewShown, 1);

  game.form.pageSwitchButton.onClick(game, -1);
  EXPECT_EQ(Address(), LocalPageAddress(game));
  EXPECT_EQ(game.online.ScoreViewShown, 0);
  // Going home starts a new countdown at 120. Going back to the score page below leaves it alone,
  // so after one tick it reads 119.
  EXPECT_EQ(Countdown(), "120");
  EXPECT_TRUE(game.form.pageCountdownTimer.Enabled);

  host.advance(1000);
  game.form.pageSwitchButton.onClick(game, -1);
  EXPECT_EQ(Address(), ScoreAddress(game));
  EXPECT_EQ(game.online.ScoreViewShown, 1);
  EXPECT_EQ(Countdown(), "119");

  // The countdown keeps running and loads the score page once more when it ends.
  const int navigations = Navigations();
  // These seconds bring 119 down to 1 without loading a page. The next one reaches 0 and loads the
  // address already shown, which is visible only in the load count.
  host.advance(118 * 1000);
  EXPECT_EQ(Navigations(), navigations);
  host.advance(1000);
  EXPECT_EQ(Navigations(), navigations + 1);
  EXPECT_EQ(Address(), ScoreAddress(game));
  EXPECT_FALSE(game.form.pageCountdownTimer.Enabled);
}

TEST_F(MemberPages, SwitchBeforeAnyReportJumpsToTheScorePage) {
  game.form.pageSwitchButton.onClick(game, -1);
  EXPECT_EQ(game.online.ScoreViewShown, 1);
  EXPECT_EQ(Address(), ScoreAddress(game));
  game.form.pageSwitchButton.onClick(game, -1);
  EXPECT_EQ(Address(), LocalPageAddress(game));
  host.advance(10 * 60 * 1000);
  EXPECT_EQ(Countdown(), "120");  // still silent: no report has connected
}

TEST_F(MemberPages, RestartValueFitsThreeDigits) {
  game.settings.countdownRestart = 5000;
  // With the score view marked as shown, the click goes home, and that is the way that writes the
  // restart value. 5000 is cut to 999.
  game.online.ScoreViewShown = 1;
  game.form.pageSwitchButton.onClick(game, -1);
  EXPECT_EQ(Countdown(), "999");
}

TEST_F(MemberPages, PanelLayout) {
  const Form& f = game.form;
  // Left and top are measured from the parent, so a control moved to another frame fails on its
  // parent even if its numbers stay the same.
  struct Place {
    const Control& c;
    const Control* parent;
    double left, top;
    std::optional<double> width;  // none where the layout gives no width
  };
  const Place kPlaces[] = {
      {f.memberFrame, &f.sidePanels[0], 5880, 60, 6015},
      {f.memberNameBox, &f.memberFrame, 720, 240, 1380},
      {f.memberPhoneBox, &f.memberFrame, 2880, 240, 2895},
      {f.memberAddressBox, &f.memberFrame, 720, 600, 5055},
      {f.memberNumberBox, &f.memberFrame, 720, 960, 5055},
      {f.signUpButton, &f.memberFrame, 120, 1260, 1095},
      {f.pageSwitchButton, &f.screenSettingsFrame, 2580, 1260, 1635},
      {f.pageCountdown, &f.screenSettingsFrame, 120, 1320, std::nullopt},
      {f.memberBrowser, &f.sidePanels[0], 60, 2235, 11895},
  };
  for (const Place& p : kPlaces) {
    EXPECT_EQ(p.c.parent, p.parent) << p.c.name;
    EXPECT_EQ(p.c.Left, p.left) << p.c.name;
    EXPECT_EQ(p.c.Top, p.top) << p.c.name;
    if (p.width) {
      EXPECT_EQ(p.c.Width, *p.width) << p.c.name;
    }
  }
  EXPECT_EQ(f.memberFrame.Height, 2100);
  EXPECT_EQ(f.signUpButton.Height, 375);
  EXPECT_EQ(f.pageSwitchButton.Height, 375);
  EXPECT_EQ(f.memberBrowser.Height, 6330);
  EXPECT_EQ(f.memberBrowser.kind, ControlKind::Browser);
  EXPECT_EQ(f.pageSwitchButton.Caption, "切换文件夹     ");
  // The countdown ends where its explanation begins: three digits must not run under it.
  EXPECT_GT(f.pageCountdown.Width, 0);
  EXPECT_LE(f.pageCountdown.Left + f.pageCountdown.Width, f.pageCountdownCaption.Left);
  EXPECT_EQ(f.pageCountdownCaption.Top, f.pageCountdown.Top);
  for (const Control* box : {&f.memberNameBox, &f.memberAddressBox, &f.memberPhoneBox, &f.memberNumberBox})
    EXPECT_EQ(box->kind, ControlKind::TextBox);
}

// The player's buttons once lay over the page switch, which then could not be clicked.
TEST_F(MemberPages, NothingInTheSettingsFramesCoversAnother) {
  const Form& f = game.form;
  for (const Control* frame : {&f.screenSettingsFrame, &f.memberFrame}) {
    // Only direct children of the same frame are compared, because their positions share one
    // origin.
    std::vector<const Control*> inside;
    for (const Control* c : f.controls()) {
      if (c->parent == frame) inside.push_back(c);
    }
    for (std::size_t i = 0; i < inside.size(); ++i) {
      const Control& a = *inside[i];
      EXPECT_LE(a.Top + a.Height, frame->Height) << a.name << " below its frame";
      for (std::size_t j = i + 1; j < inside.size(); ++j) {
        const Control& b = *inside[j];
        // Two boxes are apart when one ends at or before the start of the other in either
        // direction, so touching edges are allowed.
        const bool apart = a.Left + a.Width <= b.Left || b.Left + b.Width <= a.Left || a.Top + a.Height <= b.Top ||
                           b.Top + b.Height <= a.Top;
        EXPECT_TRUE(apart) << a.name << " covers " << b.name;
      }
    }
  }
  EXPECT_LE(f.screenSettingsFrame.Top + f.screenSettingsFrame.Height, f.memberBrowser.Top);
}
// A data folder in the working folder with the local page in both languages.
class BilingualLocalPage : public MemberPages {
 protected:
  BilingualLocalPage() {
    std::filesystem::create_directories("data/web");
    // There is no English version of start.html among these, and the test of a page without
    // English relies on that. The files must exist before the page is shown again below.
    for (const char* page : {"data/web/index.html", "data/web/index.en.html", "data/web/start.html"}) {
      std::ofstream(page) << "<p>page</p>";
    }
    game.settings.dataDir = "data";
    // The base constructor has already shown a page from the first data folder, so the new folder
    // needs a second load. Tests therefore compare load counts with a value they read first.
    ShowLocalPage(game);
  }
  // The files are created by relative path, but the browser is given absolute addresses, so the
  // expected one is built from the working folder.
  static std::string Page(const char* name) {
    return (std::filesystem::current_path() / "data/web" / name).generic_string();
  }
};

TEST_F(BilingualLocalPage, TheShownLanguagePicksItsPageAndAPageWithoutEnglishShowsAsItIs) {
  EXPECT_EQ(LocalPageAddress(game, Language::Chinese), Page("index.html"));
  EXPECT_EQ(LocalPageAddress(game, Language::English), Page("index.en.html"));
  game.settings.localPage = "web/start.html";
  EXPECT_EQ(LocalPageAddress(game, Language::English), Page("start.html"));
}

// The switch turns the local page to the other language at once and leaves the countdown
// running; the score page and the sign-up page stay where they are.
TEST_F(BilingualLocalPage, TheLanguageSwitchTurnsTheLocalPageOnly) {
  // 42 is neither the starting 60 nor the restart value 120, so a countdown that was set again
  // would be noticed.
  game.form.pageCountdown.Caption = "42";
  const int navigations = Navigations();
  LanguageButtonClick(game, -1);
  EXPECT_EQ(Address(), Page("index.en.html"));
  EXPECT_EQ(Navigations(), navigations + 1);
  EXPECT_EQ(Countdown(), "42");
  LanguageButtonClick(game, -1);
  EXPECT_EQ(Address(), Page("index.html"));
  // The first handler leads to the score page and the second to the sign-up page. The language
  // changes once on each, which brings it back to where it was before the loop.
  for (const ClickHandler goElsewhere : {OnPageSwitchButtonClicked, OnSignUpButtonClicked}) {
    goElsewhere(game, -1);
    const std::string elsewhere = Address();
    LanguageButtonClick(game, -1);
    EXPECT_EQ(Address(), elsewhere);
  }
  // Back from the score page, the page is in the language now shown.
  game.online.ScoreViewShown = 1;
  OnPageSwitchButtonClicked(game, -1);
  EXPECT_EQ(Address(), LocalPageAddress(game));
}

TEST_F(BilingualLocalPage, AWindowStartingInEnglishShowsTheEnglishPage) {
  // The fixture has already shown the Chinese page, so choosing English at the start has to load
  // the page again without a click on the language button.
  ChooseStartLanguage(game, Language::English, Language::Chinese);
  EXPECT_EQ(Address(), Page("index.en.html"));
}
}  // namespace
