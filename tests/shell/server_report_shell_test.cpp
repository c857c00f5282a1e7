// The real window and host, offscreen, against the real server on loopback: the report timer's
// tick goes out through the host's socket, the server records it, and its announcement reaches
// the ticker on screen. The member pages' addresses are fetched as the embedded browser would.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QTcpSocket>
#include <QUrl>

#include "game/announcement.h"
#include "game/member_pages.h"
#include "real_window_test.h"
#include "server/store/database.h"
#include "server/http/http_server.h"
#include "server/program/service.h"
#include "server/store/store.h"
#include "shell/browser_view.h"
#include "shell/control_widget.h"
#include "support/scripted_random.h"

namespace {
// Runs events in waits of up to 50 ms until done() holds or 20 seconds pass. The closing call to
// done() gives the verdict, so a condition met in the last wait still counts as success.
bool RunUntil(const std::function<bool()>& done) {
  const QDeadlineTimer deadline(20'000);
  while (!done() && !deadline.hasExpired()) QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
  return done();
}

DatabaseTarget SqliteIn(const QTemporaryDir& folder) {
  DatabaseTarget t;
  t.sqlitePath = folder.filePath("server.db");
  return t;
}

class ServerReportShellTest : public RealWindowTest<ScriptedRandom> {
 protected:
  ServerReportShellTest() {
    // Port 0 lets the system pick a free port, so listening has to come before server.port() is
    // read for the settings below.
    server.listen(QHostAddress::LocalHost, 0);
    Settings& s = game.settings;
    s.serverHost = "127.0.0.1";
    s.serverPort = server.port();
    s.baseAddress = "http://127.0.0.1:" + std::to_string(server.port()) + "/majiang/huiyuan.asp?zhucehao=";
    game.InstallId = "FEDCBA9876543210";
  }

  // The page at the address the game hands its browser, as the browser asks for it.
  QByteArray fetch(const std::string& address) {
    // The port alone is taken from this address; the connection goes to loopback whatever host it
    // names.
    const QUrl url = PageUrl(address);
    QTcpSocket socket;
    socket.connectToHost(QHostAddress::LocalHost, static_cast<quint16>(url.port()));
    // The socket buffers this request until the connection stands. Stripping scheme and authority
    // leaves the path and query that a request line needs, and "Connection: close" asks the server
    // to hang up after its reply, which is what ends the wait below.
    socket.write("GET " + url.toEncoded(QUrl::RemoveScheme | QUrl::RemoveAuthority) +
                 " HTTP/1.1\r\nAccept-Language: zh-CN\r\nConnection: close\r\n\r\n");
    QByteArray page;
    QObject::connect(&socket, &QTcpSocket::readyRead, [&] { page += socket.readAll(); });
    // A refused connection also ends here, with an empty page that fails the callers' check of the
    // status line.
    RunUntil([&] { return socket.state() == QAbstractSocket::UnconnectedState; });
    return page;
  }

  // Declaration order matters: each member is built from those above it and destroyed before them,
  // so the server's callbacks never outlive the service, and the database goes before its folder
  // is removed.
  QTemporaryDir serverFolder;
  Database database{SqliteIn(serverFolder)};
  Store store{database};
  Service service{store, [] { return QDateTime::currentMSecsSinceEpoch(); }};
  HttpServer server{[this](const HttpRequest& r, const Peer& p) { return service.handle(r, p); }, {},
                    [this] { return service.settle(); }};
};

TEST_F(ServerReportShellTest, ReportTickRecordsTheTotalAndShowsTheAnnouncement) {
  // Stored before the tick, so that the announcement is already there when the report arrives.
  store.addAnnouncement("服务器公告：周末比赛", QDateTime::currentMSecsSinceEpoch());
  game.table.Totals[0] = 8650;
  OnReportTick(game);
  ASSERT_TRUE(RunUntil([&] { return game.form.tickerLabel.Caption == "服务器公告：周末比赛"; }))
      << game.form.tickerLabel.Caption;
  ASSERT_TRUE(RunUntil([&] { return window.renderer().widgetFor(game.form.tickerLabel) != nullptr; }));
  // The caption has changed only in the game's form so far; the widget takes it over at a sync, so
  // its text is read after this.
  window.renderer().sync();
  auto* ticker = dynamic_cast<ControlWidget*>(window.renderer().widgetFor(game.form.tickerLabel));
  ASSERT_NE(ticker, nullptr);
  EXPECT_EQ(ticker->text().toStdString(), "服务器公告：周末比赛");
  const auto me = store.standing("FEDCBA9876543210");
  ASSERT_TRUE(me);
  EXPECT_EQ(me->total, 8650);
}

TEST_F(ServerReportShellTest, SignUpAndScoreAddressesServeTheMembersPages) {
  game.form.memberNameBox.Caption = "赵六";
  game.form.memberPhoneBox.Caption = "13900000000";
  OnSignUpButtonClicked(game, 0);
  const QByteArray signUp = fetch(game.form.memberBrowser.Caption);
  ASSERT_TRUE(signUp.startsWith("HTTP/1.1 200")) << signUp.toStdString();
  // Signing up again with the same install id and details is how the test learns the number: it
  // must be the one already printed on the page fetched above.
  const SignUpResult member = store.signUp({"", "FEDCBA9876543210", "赵六", "", "13900000000"}, 0);
  EXPECT_TRUE(signUp.contains(member.number.toUtf8()));

  game.form.memberNumberBox.Caption = member.number.toStdString();
  OnPageSwitchButtonClicked(game, 0);
  const QByteArray scores = fetch(game.form.memberBrowser.Caption);
  EXPECT_TRUE(scores.startsWith("HTTP/1.1 200"));
  EXPECT_TRUE(scores.contains("我的积分"));
  // The score page must not reveal the phone number given at sign-up.
  EXPECT_FALSE(scores.contains("13900000000"));
}
}  // namespace
