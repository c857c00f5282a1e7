/*
 * Checks the score report that goes out when the connection opens and the ticker text taken from
 * the reply. The report tests set up the game, call OnReportConnected and compare the request
 * recorded by the host, mostly byte for byte. The ticker tests start from the built-in notice,
 * hand raw replies to OnReportReplyArrived and read the label. No real network or clock is
 * involved: the host records what is sent, connected and opened, and time moves only when a test
 * advances it.
 */
#include "game/announcement.h"

#include <gtest/gtest.h>

#include "game/ticker.h"
#include "online/percent_encoding.h"
#include "support/game_fixture.h"

namespace {
// The body starts after the first blank line, whose four characters are skipped. The request must
// contain one, as the position is not checked.
std::string BodyOf(const std::string& request) { return request.substr(request.find("\r\n\r\n") + 4); }

class ScoreReport : public GameFixture {
 protected:
  // These values reappear in the expected body, so changing one means changing the escaped text in
  // the byte-for-byte test.
  ScoreReport() {
    game.table.Totals[0] = 8000;
    game.InstallId = "0123456789ABCDEF";
    game.form.memberNameBox.Caption = "张三";
    game.form.memberNumberBox.Caption = "A1";
  }
  // Returns the newest request, or an empty string if none went out. Every call is a new
  // connection and may change the game, as the tests of empty fields show.
  std::string Report() {
    OnReportConnected(game);
    return host.sent.empty() ? std::string() : host.sent.back();
  }
};

TEST_F(ScoreReport, RequestIsSentByteForByte) {
  // Every byte is escaped, even plain digits: 8000 becomes %38%30%30%30. The name is sent in GBK,
  // so its two characters make four bytes, not the six they take in UTF-8.
  const std::string body =
      "defen=%38%30%30%30&jiqima=%30%31%32%33%34%35%36%37%38%39%41%42%43%44%45%46&xh=%D5%C5%C8%FD&zhucehao=%41%31";
  const std::string expected =
      "GET /majiang/ggg.asp HTTP/1.1\r\n"
      "Accept: */*\r\n"
      "Accept-Language: zh-cn\r\n"
      "Content-Type: application/x-www-form-urlencoded\r\n"
      "Accept-Encoding: gzip, deflate\r\n"
      "User-Agent: Mozilla/4.0 (compatible; MSIE 6.0; Windows NT 5.1; SV1)\r\n"
      "Host: gg.majiang-table.net\r\n"
      "Content-Length: " + std::to_string(body.size()) + "\r\n"
      "Connection: Keep-Alive\r\n"
      "Cookie: ASPSESSIONIDQSRTBDCA=KMBPNDFBLGOCHEAHKJPLMOAD\r\n"
      "\r\n" + body;
  EXPECT_EQ(Report(), expected);
  EXPECT_EQ(host.sent.size(), 1U);
}

TEST_F(ScoreReport, HostLineCarriesAPortOtherThan80AndNoLineBreaks) {
  // The line break is dropped and the rest stays on the Host line, so a setting cannot add a
  // header of its own. The port is written because it is not 80; the default request above shows
  // none.
  game.settings.serverHost = "127.0.0.1\r\nX-Evil: 1";
  game.settings.serverPort = 8080;
  game.settings.cookieValue = "A\r\nB";
  const std::string request = Report();
  EXPECT_NE(request.find("\r\nHost: 127.0.0.1X-Evil: 1:8080\r\n"), std::string::npos);
  EXPECT_NE(request.find("\r\nCookie: ASPSESSIONIDQSRTBDCA=AB\r\n\r\n"), std::string::npos);
}

// Without brackets the colons of the address could not be told from the one before the port.
TEST_F(ScoreReport, HostLineBracketsAnIPv6Address) {
  game.settings.serverHost = "::1";
  game.settings.serverPort = 8080;
  EXPECT_NE(Report().find("\r\nHost: [::1]:8080\r\n"), std::string::npos);
}

TEST_F(ScoreReport, EmptyIdentifierGoesOutAsSixNinesAndStays) {
  game.InstallId.clear();
  EXPECT_NE(BodyOf(Report()).find("&jiqima=%39%39%39%39%39%39&"), std::string::npos);
  // The replacement is stored in the game, so later reports carry the same identifier.
  EXPECT_EQ(game.InstallId, "999999");
}

TEST_F(ScoreReport, EmptyNameIsReplacedInTheBoxAndTheBody) {
  game.form.memberNameBox.Caption.clear();
  EXPECT_NE(BodyOf(Report()).find("&xh=%CE%B4%CA%E4%C8%EB%BB%F2%C0%CF%B0%E6%B1%BE&"), std::string::npos);
  EXPECT_EQ(game.form.memberNameBox.Caption, "未输入或老版本");
}

// The player types a name into the stand-in, at whatever place they clicked, as one key or as an
// input method's word: only what they typed stays, and later reports send it.
TEST_F(ScoreReport, TypingIntoTheStandInReplacesItWithWhatWasTyped) {
  const std::string standIn = "未输入或老版本";
  const std::pair<std::size_t, const char*> kTypings[] = {
      {0, "李"}, {standIn.size(), "李"}, {9, "李四"}, {3, "L"}, {18, "老王"}, {6, "未输入或老版本"}};
  for (const auto& [at, typed] : kTypings) {
    game.form.memberNameBox.Caption.clear();
    Report();
    Control& box = game.form.memberNameBox;
    box.Caption.insert(at, typed);
    if (box.onChange != nullptr) box.onChange(game);  // as the window does after every edit
    EXPECT_EQ(box.Caption, typed) << "typed at byte " << at;
    EXPECT_NE(BodyOf(Report()).find("&xh=" + PercentEncodeGbk(typed) + "&"), std::string::npos) << typed;
  }
}

// A name the player gave is edited as typed, even one that shares characters with the stand-in.
TEST_F(ScoreReport, EditingAGivenNameKeepsEveryCharacter) {
  for (const char* name : {"张三X", "山本", "老版本", "未来", "未输入或老版本"}) {
    Control& box = game.form.memberNameBox;
    box.Caption = name;
    if (box.onChange != nullptr) box.onChange(game);  // as the window does after every edit
    EXPECT_EQ(box.Caption, name);
  }
}

TEST_F(ScoreReport, TotalIsAPlainNumberAndTheLengthCountsTheEscapedBody) {
  // The minus sign is escaped like any digit, so -20 becomes %2D%32%30. Content-Length has to
  // count the escaped form, in which 1000 takes twelve bytes instead of four.
  const std::pair<long long, const char*> kTotals[] = {
      {1000, "defen=%31%30%30%30&"}, {-20, "defen=%2D%32%30&"}, {0, "defen=%30&"}};
  for (const auto& [total, start] : kTotals) {
    game.table.Totals[0] = total;
    const std::string request = Report();
    const std::string body = BodyOf(request);
    EXPECT_TRUE(body.starts_with(start)) << body;
    EXPECT_NE(request.find("\r\nContent-Length: " + std::to_string(body.size()) + "\r\n"), std::string::npos);
  }
}

TEST_F(ScoreReport, EveryConnectionStartsTheMemberCountdown) {
  EXPECT_EQ(game.form.pageCountdownTimer.Interval, 0);
  Report();
  EXPECT_EQ(game.form.pageCountdownTimer.Interval, 1000);
  // Cleared by hand to show that a second connection starts the countdown again, not only the
  // first.
  game.form.pageCountdownTimer.Interval = 0;
  Report();
  EXPECT_EQ(game.form.pageCountdownTimer.Interval, 1000);
}

TEST_F(ScoreReport, ConnectTickClosesAndReconnectsEveryThirtySeconds) {
  // One millisecond short of the interval nothing may happen; the next one brings the tick. The
  // old connection is closed before the new one is opened, so each tick adds two events.
  host.advance(29999);
  EXPECT_TRUE(host.socketEvents.empty());
  host.advance(1);
  EXPECT_EQ(host.socketEvents, (std::vector<std::string>{"close", "connect gg.majiang-table.net:80"}));
  host.advance(30000);
  EXPECT_EQ(host.socketEvents.size(), 4U);
  EXPECT_TRUE(host.sent.empty());  // nothing goes out before the socket reports the connection
}

class Ticker : public GameFixture {
 protected:
  Ticker() { SetBuiltInNotice(game); }
  const std::string& Text() const { return game.form.tickerLabel.Caption; }
};

TEST_F(Ticker, StartsWithTheBuiltInNotice) {
  EXPECT_EQ(Text(), game.settings.noticeText);
  const Control& label = game.form.tickerLabel;
  EXPECT_EQ(label.Left, 0);
  EXPECT_EQ(label.Top, 120);
  EXPECT_EQ(label.Width, 12780);
  EXPECT_GE(label.Height, 180);
  EXPECT_LE(label.Top + label.Height, game.form.titleStrip.Height) << "within the title strip";
  EXPECT_EQ(label.style.color, 0xFF0000U);
  EXPECT_EQ(label.style.face, FontFace::Song);
  EXPECT_EQ(label.style.fontPt, 9);
  EXPECT_EQ(label.kind, ControlKind::Label);
}

TEST_F(Ticker, ReplyBetweenTheMarkersBecomesTheText) {
  // The text runs from the begin marker to the first end marker after it, keeping spaces, so the
  // third-last kind of row with two end markers gives "A ". Control characters are removed. The
  // last literal is split because a C directly after \x7f would be read as another hex digit.
  const std::pair<std::string_view, std::string_view> kReplies[] = {
      {"xxggbeginHelloggendyy", "Hello"},
      {"ggendxxggbeginHello", "Hello"},  // the only end marker before the begin: the whole remainder
      {"ggbeginggend", ""},
      {"ggbeginA ggend B ggend", "A "},
      {"ggbegin<b>B</b><script>x()</script>ggend", "<b>B</b><script>x()</script>"},  // literal text
      {"ggbeginA\r\nB\x1b\x7f" "Cggend", "ABC"},
  };
  for (const auto& [reply, shown] : kReplies) {
    OnReportReplyArrived(game, reply);
    EXPECT_EQ(Text(), shown) << reply;
  }
}

TEST_F(Ticker, ReplyWithoutBothMarkersChangesNothing) {
  for (std::string_view reply : {"ggbeginHello", "Helloggend", "", "HTTP/1.1 200 OK\r\n\r\n"}) {
    OnReportReplyArrived(game, reply);
    EXPECT_EQ(Text(), game.settings.noticeText) << reply;
  }
}

// Each arrival is read by itself and nothing is kept for the next: the first has no end marker,
// the second no begin marker.
TEST_F(Ticker, ReplySplitOverTwoArrivalsIsIgnored) {
  OnReportReplyArrived(game, "xxggbeginHel");
  OnReportReplyArrived(game, "loggendyy");
  EXPECT_EQ(Text(), game.settings.noticeText);
}

TEST_F(Ticker, ReplyIsDecodedFromGbk) {
  OnReportReplyArrived(game, "ggbegin\xD6\xD0\xCE\xC4ggend");
  EXPECT_EQ(Text(), "中文");
}

// A flood in one arrival is read only as far as its first 64 KiB.
TEST_F(Ticker, OversizedArrivalIsReadOnlyAtItsStart) {
  // The first marker pair sits at the very end of 50 MiB, far past the part that is read. The
  // second pair is then put at the front and must be the one shown.
  std::string junk(50 * 1024 * 1024, 'x');
  junk.replace(junk.size() - 20, 20, "ggbeginLateggend");
  OnReportReplyArrived(game, junk);
  EXPECT_EQ(Text(), game.settings.noticeText);
  junk.replace(0, 16, "ggbeginEarlyggend");
  OnReportReplyArrived(game, junk);
  EXPECT_EQ(Text(), "Early");
}

TEST_F(Ticker, ScrollsSixtyTwipsPerTickAndWraps) {
  host.advance(100);
  EXPECT_EQ(game.form.tickerLabel.Left, -60);
  // The step from -49940 reaches -50000, which sends the label to 50000. From -49880 it only
  // reaches -49940, so it keeps scrolling.
  game.form.tickerLabel.Left = -49940;
  OnTickerScrollTick(game);
  EXPECT_EQ(game.form.tickerLabel.Left, 50000);
  game.form.tickerLabel.Left = -49880;
  OnTickerScrollTick(game);
  EXPECT_EQ(game.form.tickerLabel.Left, -49940);
}

TEST_F(Ticker, ClickOpensOnlyTheWebAddressAfterTheClickWord) {
  // A nullptr means nothing may open. Without the click word, an address right after the first
  // character still opens, whether that is x or the three-byte 中. Refused are a space before the
  // address, other schemes, a user name before the host, and a second click word running on from
  // the address.
  const std::pair<const char*, const char*> kClicks[] = {
      {"新版本发布，点击https://majiang-table.net/new", "https://majiang-table.net/new"},
      {"xhttp://example.com", "http://example.com"},
      {"中https://example.com", "https://example.com"},
      {"Hello", nullptr},
      {"", nullptr},
      {"点击", nullptr},
      {"点击 https://example.com", nullptr},
      {"点击javascript:alert(1)", nullptr},
      {"点击file:///etc/passwd", nullptr},
      {"点击http://user@example.com", nullptr},
      {"点击https://a.com点击http://b.com", nullptr},
  };
  for (const auto& [text, opened] : kClicks) {
    // The host keeps adding to this list, so it is emptied before each click.
    host.openedUrls.clear();
    game.form.tickerLabel.Caption = text;
    game.form.tickerLabel.onClick(game, -1);
    if (opened == nullptr) {
      EXPECT_TRUE(host.openedUrls.empty()) << text;
    } else {
      EXPECT_EQ(host.openedUrls, std::vector<std::string>{opened}) << text;
    }
  }
}
}  // namespace
