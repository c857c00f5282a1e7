// What the server reads out of a request's text: form fields in the game's escapes, the page
// language, announcements it will serve and its own command line.
#include <gtest/gtest.h>

#include "server/pages/announcement_text.h"
#include "server/store/database.h"
#include "server/http/form_fields.h"
#include "server/pages/page_language.h"
#include "server/program/server_command_line.h"

namespace {
TEST(FormFieldsTest, GameEscapesDecodeToTheTextTyped) {
  const struct {
    QByteArray encoded;
    std::string key;
    std::string value;
  } cases[] = {
      {"xh=%D5%C5%C8%FD", "xh", "张三"},
      {"xh=a.b", "xh", "a.b"},  // "." is the one character the game leaves as it is
      {"yonghuming%20=%41", "yonghuming", "A"},
      {"defen=%2D%32%30", "defen", "-20"},
      {"dizhi=", "dizhi", ""},
      {"xh=%41&xh=%42", "xh", "A"},
      {"xh=a+b", "xh", "a b"},
  };
  for (const auto& c : cases) {
    const auto fields = ParseFormFields(c.encoded);
    ASSERT_TRUE(fields) << c.encoded.constData();
    EXPECT_EQ(fields->at(c.key).toStdString(), c.value) << c.encoded.constData();
  }
}

TEST(FormFieldsTest, MalformedFormsAreRefused) {
  for (const QByteArray& encoded : {QByteArray("xh=%4"), QByteArray("xh=%G1"), QByteArray("xh=\xd5\xc5"),
                                   QByteArray("xh=a b"), QByteArray("xh=%0A"), QByteArray("xh=%FF"),
                                   QByteArray("xh=%D5")}) {
    EXPECT_FALSE(ParseFormFields(encoded)) << encoded.toPercentEncoding().constData();
  }
}

TEST(PageLanguageTest, FirstOfChineseAndEnglishByWeight) {
  const std::pair<const char*, PageLanguage> cases[] = {
      {"en-US,en;q=0.9", PageLanguage::English},   {"zh-CN,zh;q=0.9,en;q=0.8", PageLanguage::Chinese},
      {"fr-FR,en;q=0.5", PageLanguage::English},   {"de", PageLanguage::Chinese},
      {"", PageLanguage::Chinese},                 {"en;q=0.3,zh-TW;q=0.7", PageLanguage::Chinese},
      {"zh-cn", PageLanguage::Chinese},            {"en;q=x", PageLanguage::Chinese},
  };
  for (const auto& [header, expected] : cases) EXPECT_EQ(PickLanguage(header), expected) << header;
}

TEST(AnnouncementTextTest, OnlyTextsTheTickerShowsAsSentAreTaken) {
  EXPECT_FALSE(AnnouncementProblem("周末比赛 点击https://example.org/match"));
  for (const QString& text : {QString(""), QString("  "), QString("a\nb"), QString("xx ggend yy"),
                              QString("ggbegin"), QString("😀 emoji"), QString(501, 'a')}) {
    EXPECT_TRUE(AnnouncementProblem(text)) << text.toStdString();
  }
}

TEST(ServerCommandLineTest, ParsesEachCommandAndRefusesTheRest) {
  using Action = ServerCommand::Action;
  const std::pair<QStringList, std::optional<Action>> cases[] = {
      {{}, Action::Serve},
      {{"--listen", "0.0.0.0:9000", "--db", "sqlite:x.db"}, Action::Serve},
      {{"--listen", "[::1]:9000"}, Action::Serve},
      {{"--db", "sqlite:x.db", "announce", "hello"}, Action::Announce},
      {{"announce", "--list"}, Action::ListAnnouncements},
      {{"announce", "--remove", "3"}, Action::RemoveAnnouncement},
      {{"member", "--forget", "12345678"}, Action::ForgetMember},
      {{"--help"}, Action::Help},
      {{"--listen", "nowhere"}, std::nullopt},
      {{"--listen", "127.0.0.1:70000"}, std::nullopt},
      {{"announce"}, std::nullopt},
      {{"announce", "--remove", "x"}, std::nullopt},
      {{"member", "--forget"}, std::nullopt},
      {{"--trust-proxy", "lb.example.org"}, std::nullopt},
      {{"--db"}, std::nullopt},
      {{"--bogus", "1"}, std::nullopt},
  };
  for (const auto& [args, expected] : cases) {
    const auto parsed = ParseServerCommand(QStringList{"majiang-server"} + args);
    const auto* command = std::get_if<ServerCommand>(&parsed);
    EXPECT_EQ(command ? std::optional(command->action) : std::nullopt, expected) << args.join(' ').toStdString();
  }
}

TEST(DatabaseUrlTest, AddressesAndTheirRefusals) {
  const auto pg = ParseDatabaseUrl("postgresql://majiang:s%40cret@db.example.org:5433/scores?sslmode=require");
  ASSERT_TRUE(std::holds_alternative<DatabaseTarget>(pg));
  const auto& t = std::get<DatabaseTarget>(pg);
  EXPECT_EQ(t.password.toStdString(), "s@cret");
  EXPECT_EQ(t.port, 5433);
  EXPECT_EQ(t.options.toStdString(), "sslmode=require");
  EXPECT_EQ(t.describe().toStdString().find("cret"), std::string::npos);  // never in the log
  for (const char* url : {"mysql://x/y", "sqlite:", "postgresql://host/", "postgresql://h/d?options=-c%20x",
                          "postgresql://h/d?sslmode=a;host=evil"}) {
    EXPECT_TRUE(std::holds_alternative<QString>(ParseDatabaseUrl(url))) << url;
  }
}
}  // namespace
