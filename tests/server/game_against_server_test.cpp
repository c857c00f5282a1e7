// The game's own report and page addresses, built by the game's code on the virtual clock, sent
// to the real server over loopback.
#include <QUrl>

#include "game/game.h"
#include "core/gbk.h"
#include "loopback.h"
#include "game/announcement.h"
#include "game/member_pages.h"
#include "support/game_fixture.h"

namespace {
class GameAgainstServerTest : public LoopbackServerTest {
 protected:
  void SetUp() override {
    LoopbackServerTest::SetUp();
    if (IsSkipped() || HasFatalFailure()) return;
    Settings& s = player.game.settings;
    s.serverHost = "127.0.0.1";
    s.serverPort = server->port();
    s.baseAddress = "http://127.0.0.1:" + std::to_string(server->port()) + "/majiang/huiyuan.asp?zhucehao=";
    player.game.InstallId = "0123456789ABCDEF";
  }

  // What the game sends when its report connects, and what it makes of the reply.
  QByteArray report() {
    OnReportConnected(player.game);
    const QByteArray reply = Exchange(server->port(), QByteArray::fromStdString(player.host.sent.back()));
    OnReportReplyArrived(player.game, reply.toStdString());
    return reply;
  }

  // What the embedded browser asks for when the game navigates to the address.
  QByteArray open(const std::string& address, const QByteArray& language = "zh-CN,zh;q=0.9") {
    const QUrl url(QString::fromStdString(address), QUrl::TolerantMode);
    return get(url.toEncoded(QUrl::RemoveScheme | QUrl::RemoveAuthority), "Accept-Language: " + language + "\r\n");
  }

  SeededGame player{7};
};

TEST_P(GameAgainstServerTest, ReportIsRecordedAndTheTickerShowsTheAnnouncement) {
  store->addAnnouncement("今晚八点比赛 点击http://127.0.0.1/rules", nowMs);
  player.game.table.Totals[0] = 8350;
  player.game.form.memberNameBox.Caption = "张三";
  const QByteArray reply = report();
  EXPECT_EQ(StatusOf(reply), 200) << reply.toStdString();
  EXPECT_EQ(player.game.form.tickerLabel.Caption, "今晚八点比赛 点击http://127.0.0.1/rules");
  const auto me = store->standing("0123456789ABCDEF");
  ASSERT_TRUE(me);
  EXPECT_EQ(me->total, 8350);
  EXPECT_EQ(me->name.toStdString(), "张三");
}

// The name box left empty is sent as the game's placeholder, escaped in GBK.
TEST_P(GameAgainstServerTest, NegativeTotalAndPlaceholderNameArriveAsSent) {
  player.game.table.Totals[0] = -20;
  report();
  const auto me = store->standing("0123456789ABCDEF");
  ASSERT_TRUE(me);
  EXPECT_EQ(me->total, -20);
  EXPECT_EQ(me->name.toStdString(), "未输入或老版本");
}

TEST_P(GameAgainstServerTest, WithoutAnnouncementTheTickerKeepsItsNotice) {
  const std::string notice = player.game.form.tickerLabel.Caption = "built-in notice";
  EXPECT_EQ(StatusOf(report()), 200);
  EXPECT_EQ(player.game.form.tickerLabel.Caption, notice);
  EXPECT_EQ(recordedReports(), 1);
}

TEST_P(GameAgainstServerTest, SignUpPageGivesTheNumberAndTheScorePageShowsTheMember) {
  OnlineForm& f = player.game.form;
  f.memberNameBox.Caption = "李四";
  f.memberAddressBox.Caption = "北京市<b>";
  f.memberPhoneBox.Caption = "13800000000";
  const QByteArray signUp = open(SignUpAddress(player.game));
  ASSERT_EQ(StatusOf(signUp), 200) << signUp.toStdString();
  const auto member = store->signUp({"", "0123456789ABCDEF", "李四", "北京市<b>", "13800000000"}, nowMs);
  EXPECT_EQ(member.outcome, SignUpOutcome::Updated);
  EXPECT_TRUE(BodyOf(signUp).contains(member.number.toUtf8()));
  EXPECT_EQ(store->member(member.number)->address.toStdString(), "北京市<b>");

  f.memberNumberBox.Caption = member.number.toStdString();
  player.game.table.Totals[0] = 9100;
  report();
  const QByteArray page = BodyOf(open(ScoreAddress(player.game)));
  EXPECT_TRUE(page.contains("9100"));
  EXPECT_TRUE(page.contains("李四"));
  EXPECT_TRUE(page.contains(member.number.toUtf8()));
  // Phone and address are never shown, not even to the member.
  EXPECT_FALSE(page.contains("13800000000"));
  EXPECT_FALSE(page.contains("北京"));
}

TEST_P(GameAgainstServerTest, PagesFollowTheBrowsersLanguage) {
  EXPECT_TRUE(BodyOf(open(ScoreAddress(player.game), "en-US,en;q=0.9")).contains("My scores"));
  EXPECT_TRUE(BodyOf(open(ScoreAddress(player.game), "zh-CN,zh;q=0.9,en;q=0.8")).contains("我的积分"));
  EXPECT_TRUE(BodyOf(open(ScoreAddress(player.game), "fr")).contains("我的积分"));
}

INSTANTIATE_ON_BOTH_BACKENDS(GameAgainstServerTest);
}  // namespace
