// The window in English. The game writes every text in Chinese and the window translates it as
// it draws it, so a text with no English entry would show in Chinese: the texts are gathered
// from the Form in the states that make them, and each must have its English words, which must
// fit the box the Chinese fits.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFontMetrics>
#include <QLocale>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "game/startup.h"
#include "game/score_board.h"
#include "scoring/settlement.h"
#include "shell/click.h"
#include "shell/control_widget.h"
#include "shell/main_window.h"
#include "shell/qt_host.h"
#include "shell/window_language.h"
#include "game/link_game.h"
#include "sidegames/link_state.h"
#include "support/game_fixture.h"
#include "game/chrome.h"
#include "game/language_switch.h"
#include "view/pixel_box.h"
#include "game/menu.h"
#include "game/friends_table.h"
#include "game/player_page.h"
#include "game/sound.h"
#include "shell/real_window_test.h"

namespace {
bool HasCjk(const QString& text) {
  return std::any_of(text.begin(), text.end(), [](QChar c) { return c.unicode() >= 0x2E80; });
}

struct Shown {
  const Control* control;
  std::string text;
  bool toolTip;
};

std::string Describe(const Shown& s) {
  return std::string(s.control->name) + "(" + std::to_string(s.control->index) + ") \"" + s.text + "\"";
}

class EnglishTexts : public GameFixture {
 protected:
  // Every caption and tooltip the Form holds now, shown or not; what the player types is theirs.
  void Gather() {
    for (const Control* c : game.form.controls()) {
      if (c->kind == ControlKind::TextBox || c->kind == ControlKind::Browser) continue;
      Keep({c, c->Caption, false});
      Keep({c, c->ToolTip, true});
    }
  }
  void Keep(const Shown& shown) {
    const auto same = [&shown](const Shown& s) {
      return s.control == shown.control && s.text == shown.text && s.toolTip == shown.toolTip;
    };
    if (!shown.text.empty() && std::none_of(texts.begin(), texts.end(), same)) texts.push_back(shown);
  }

  // The states that write texts of their own: start-up, the switches, the record with hands and
  // empty, a settlement and the board after it, the link-match's lines.
  void GatherEveryState() {
    OnWindowLoad(game);
    Gather();
    GatherFriendsTable();
    ToggleSound(game);
    LanguageButtonClick(game, -1);
    Gather();
    for (const std::array<int, 4>& values : {std::array{6, -2, -2, -2}, std::array{-1, 1, 0, 0},
                                             std::array{0, 0, 0, 0}, std::array{-18, 6, 6, 6}}) {
      RecordHand(game.record, values, host.day);
      RecordHand(game.record, values, host.day - 40 + values[1]);
    }
    // Two-digit counts and a wide total on a day, as a keen player's day reads.
    for (int hand = 0; hand < 12; ++hand) RecordHand(game.record, {-18, 6, 6, 6}, host.day - 1);
    ShowRecord(game);
    Gather();
    for (int seat = 0; seat < 4; ++seat) {
      game.form.HandScore(seat).Caption = seat == 0 ? "-300" : " 900";
      game.form.TotalScore(seat).Caption = "-99999";
    }
    OnScoreBoardTick(game);
    Gather();
    SettleSelfDraw(game.play, 0);
    Gather();
    SettleDiscardWin(game.play, 1, 0);
    Gather();
    OnLinkStartButtonClicked(game, -1);
    OnLinkTileClicked(game, 0);
    Gather();
    OnLinkCountdownTick(game);
    Gather();
    game.link.LinkPairsCleared = kLinkTiles / 2;
    OnLinkCountdownTick(game);
    Gather();
    // The menu's pages, link-match's words, the side games' bests.
    OnMenuButtonClicked(game, -1);
    Gather();
    OnNewGameItemClicked(game, -1);
    Gather();
    OnHelpItemClicked(game, -1);
    Gather();
    OnAboutItemClicked(game, -1);
    Gather();
    OnLinkStartButtonClicked(game, -1);
    OnLinkHintClicked(game);
    Gather();
    for (const char* word : {"没有能连的牌了，已重新洗牌", "这两张牌不一样", "连不上：连线最多只能拐两个弯",
                             "时间到！点“开始”再来一局"}) {
      game.form.linkMessage.Caption = word;
      Gather();
    }
    KeepBestLink(game.record, 187);
    for (int set = 0; set < 3; ++set) KeepBestPuzzle(game.record, set, 95 + set);
    ShowRecord(game);
    Gather();
  }
  // A friends' table, before a hand is in play: the panel's words, the seats, the countdown of an
  // answer, a lost line and the way back.
  void GatherFriendsTable() {
    OnFriendsButtonClicked(game);
    OnFriendsJoinClicked(game);
    Gather();
    OnFriendsCreateClicked(game);
    Gather();
    OnFriendsJoined(game, "K7P2QX", true);
    ASSERT_TRUE(game.friends.active);
    // The players' names are theirs, shown as they wrote them.
    OnFriendsSeats(game, {"Me", "Ming", "Lan", "Bo"}, {true, true, true, true}, false);
    game.table.Phase = HandPhase::PlayerTurn;
    game.table.SeatToAct = 0;
    OnFriendsAsked(game, 20000);
    host.advance(8100);
    Gather();
    OnFriendsConnectionLost(game);
    Gather();
    OnFriendsLeaveClicked(game);
    Gather();
    // The server's reasons, each in the window's words.
    for (const char* reason : {"no such table", "code in use", "the table is full", "the table has started",
                               "table closed", "seat taken back elsewhere", "something new"}) {
      OnFriendsRefused(game, reason);
      Gather();
    }
  }

  WindowLanguage language;
  std::vector<Shown> texts;
};

TEST_F(EnglishTexts, EveryTextHasItsEnglishWordsAndChineseStaysAsWritten) {
  GatherEveryState();
  ASSERT_TRUE(language.show(Language::English));
  for (const Shown& s : texts) {
    const QString english = ShownText(s.text);
    // The language switch names Chinese in its own script, for the player who reads only that.
    if (s.text == "中文") continue;
    EXPECT_FALSE(HasCjk(english)) << Describe(s) << " shows \"" << english.toStdString() << "\"";
  }
  EXPECT_EQ(ShownText("本局：-300"), "Hand:-300") << "numbers keep their place and sign";
  EXPECT_EQ(ShownText("已玩局数：12\n胜　　率：41.7%"), "Hands played: 12\nWin rate: 41.7%");
  EXPECT_EQ(ShownText("12-01 15局 2胡 -300"), "12-01 won 2 of 15, -300") << "the numbers may change places";
  EXPECT_EQ(ShownText("还剩 12 秒"), "12 s left") << "a blank between words and a number may be the words'";
  EXPECT_EQ(ShownText("本局： 0"), "Hand: 0") << "or the number's";
  EXPECT_EQ(ShownText("a notice from the server 点击 x"), "a notice from the server 点击 x") << "unknown text stays";
  ASSERT_TRUE(language.show(Language::Chinese));
  for (const Shown& s : texts) EXPECT_EQ(ShownText(s.text).toStdString(), s.text) << Describe(s);
}

// The room a text takes, drawn as ControlWidget draws it: on one line in a frame's top edge,
// wrapped within the box elsewhere.
QSize Needed(const Control& c, const QString& text) {
  const PixelBox box = PixelBoxOf(c);
  const QFontMetrics metrics(FontFor(c.style));
  if (c.kind == ControlKind::Frame) return {metrics.horizontalAdvance(text) + 12, 0};
  const int flags = (c.kind == ControlKind::Button || c.style.centered ? Qt::AlignCenter : Qt::AlignLeft | Qt::AlignTop) |
                    Qt::TextWordWrap;
  return metrics.boundingRect(QRect(0, 0, box.width, box.height), flags, text).size();
}

// The CJK face's lines are taller than the Latin face's, so some Chinese labels already reach
// past their box's foot: the English may take the box, or as much as the Chinese takes.
TEST_F(EnglishTexts, EnglishWordsFitTheirBoxes) {
  GatherEveryState();
  ASSERT_TRUE(language.show(Language::English));
  for (const Shown& s : texts) {
    const Control& c = *s.control;
    const bool drawn = c.kind == ControlKind::Label || c.kind == ControlKind::Frame ||
                       (c.kind == ControlKind::Button && c.Picture.empty());
    if (s.toolTip || !drawn) continue;
    const PixelBox box = PixelBoxOf(c);
    const QSize chinese = Needed(c, QString::fromStdString(s.text));
    const QSize english = Needed(c, ShownText(s.text));
    const std::string shown = Describe(s) + " as \"" + ShownText(s.text).toStdString() + "\"";
    EXPECT_LE(english.width(), std::max(box.width, chinese.width())) << shown;
    EXPECT_LE(english.height(), std::max(box.height, chinese.height())) << shown;
  }
}

// Buttons, tabs, the title strip and the dealer's mark carry words in their pictures; each has
// an English counterpart made by the generator.
TEST_F(EnglishTexts, PicturesWithWordsHaveEnglishCounterparts) {
  const QString data = QStringLiteral(MAJIANG_DATA_DIR);
  std::vector<std::string> worded = {game.form.titleStrip.Picture, game.form.startingSeatMarker.Picture,
                                     game.form.linkStartButton.Picture};
  for (const Control* c : {&game.form.shuffleButton, &game.form.dealButton, &game.form.nextHandButton,
                           &game.form.pongButton, &game.form.kongButton, &game.form.passButton, &game.form.winButton}) {
    worded.push_back(c->Picture);
  }
  for (int tab = 0; tab < 4; ++tab) {
    for (bool chosen : {false, true}) worded.push_back(TabPicture(tab, chosen));
  }
  ASSERT_TRUE(language.show(Language::English));
  for (const std::string& name : worded) {
    const std::string english = ShownPicture(name);
    EXPECT_NE(english, name);
    EXPECT_TRUE(QFile::exists(data + "/" + QString::fromStdString(english))) << english;
  }
  EXPECT_EQ(ShownPicture("bmp/portrait1.bmp"), "bmp/portrait1.bmp");
}

QString ReadDataFile(const char* name) {
  QFile file(QStringLiteral(MAJIANG_DATA_DIR "/") + QLatin1String(name));
  if (!file.open(QIODevice::ReadOnly)) return {};
  return QString::fromUtf8(file.readAll());
}

// The control whose caption or tooltip a page names, and that text.
std::optional<std::string> NamedText(const Form& form, const QString& name) {
  for (const Control* c : form.controls()) {
    for (const std::string* text : {&c->Caption, &c->ToolTip}) {
      if (QString::fromStdString(*text).trimmed() == name) return *text;
    }
  }
  return std::nullopt;
}

// The local member page names the window's buttons and tabs in quotes; its English twin names
// each as the English window shows it, and has no Chinese left.
TEST_F(EnglishTexts, TheEnglishMemberPageNamesTheButtonsAsTheWindowShowsThem) {
  const QString chinese = ReadDataFile("web/index.html");
  const QString english = ReadDataFile("web/index.en.html");
  ASSERT_FALSE(chinese.isEmpty());
  ASSERT_FALSE(english.isEmpty());
  ASSERT_TRUE(language.show(Language::English));
  int named = 0;
  const QRegularExpression quoted(QStringLiteral("“([^”]+)”"));
  for (auto match = quoted.globalMatch(chinese); match.hasNext(); ++named) {
    const QString name = match.next().captured(1);
    const std::optional<std::string> text = NamedText(game.form, name);
    ASSERT_TRUE(text.has_value()) << name.toStdString() << " is no caption of the window";
    const QString shown = QStringLiteral("“") + ShownText(*text).trimmed() + QStringLiteral("”");
    EXPECT_TRUE(english.contains(shown)) << shown.toStdString();
  }
  EXPECT_GE(named, 4);
  EXPECT_FALSE(HasCjk(english));
}

TEST(DesktopLanguage, EnglishForAnEnglishLocaleChineseForAnyOther) {
  const std::pair<const char*, Language> cases[] = {
      {"en_US", Language::English}, {"en_GB", Language::English}, {"en_IN", Language::English},
      {"zh_CN", Language::Chinese}, {"zh_TW", Language::Chinese}, {"de_DE", Language::Chinese},
      {"C", Language::Chinese}};
  for (const auto& [name, expected] : cases) EXPECT_EQ(DesktopLanguage(QLocale(name)), expected) << name;
}
}  // namespace

namespace {
// The real window, turned to English by the switch on the settings page and back.
class EnglishWindow : public RealWindowTest<ScriptedRandom> {
 protected:
  EnglishWindow() {
    OnWindowLoad(game);
    ChooseStartLanguage(game, Language::Chinese, Language::Chinese);
    ChooseTab(game, 1);
    window.syncFromForm();
    window.show();
  }
  QString text(const Control& c) { return static_cast<ControlWidget&>(widget(c)).text(); }

};

TEST_F(EnglishWindow, TheSwitchRedrawsEveryWordAndTurnsBack) {
  EXPECT_EQ(text(game.form.recordButton), QStringLiteral("战绩统计"));
  Click(widget(game.form.LanguageButton));
  window.syncFromForm();
  EXPECT_EQ(window.windowTitle(), "Majiang Table");
  EXPECT_EQ(text(game.form.recordButton), "Statistics");
  EXPECT_EQ(text(game.form.screenSettingsFrame), "Screen");
  EXPECT_EQ(text(game.form.scoreBoardLabels[1]), "Hand: 0");
  EXPECT_EQ(text(game.form.pauseSign), "Paused\n\nPress F3 to go on");
  EXPECT_EQ(text(game.form.LanguageButton), QStringLiteral("中文"));
  EXPECT_EQ(widget(game.form.pongButton).toolTip(), "Pong (P)");
  // A caption the game changes later is drawn in English too.
  ToggleSound(game);
  window.syncFromForm();
  EXPECT_EQ(text(game.form.soundButton), "Sound: off (M)");

  Click(widget(game.form.LanguageButton));
  window.syncFromForm();
  EXPECT_EQ(window.windowTitle(), QStringLiteral("麻将桌"));
  EXPECT_EQ(text(game.form.recordButton), QStringLiteral("战绩统计"));
  EXPECT_EQ(widget(game.form.pongButton).toolTip(), QStringLiteral("碰 (P)"));
  EXPECT_EQ(text(game.form.LanguageButton), "English");
}
}  // namespace

namespace {
// At a friends' table in the English window, with the host on the virtual clock: the countdown of
// the player's answer, a caption the game joins from its number, is drawn in English.
class EnglishFriendsTable : public GameFixture {
 protected:
  EnglishFriendsTable() : window(game, MAJIANG_DATA_DIR) {
    ChooseStartLanguage(game, Language::English, Language::Chinese);
    window.syncFromForm();
    window.show();
  }
  MainWindow window;
};

TEST_F(EnglishFriendsTable, TheAnswerCountdownShowsInEnglish) {
  OnFriendsButtonClicked(game);
  OnFriendsCreateClicked(game);
  OnFriendsJoined(game, "K7P2QX", true);
  OnFriendsSeats(game, {"我", "阿明", "", ""}, {true, true, false, false}, false);
  game.table.Phase = HandPhase::PlayerTurn;
  game.table.SeatToAct = 0;
  OnFriendsAsked(game, 20000);
  host.advance(8100);
  window.syncFromForm();
  ASSERT_TRUE(game.form.answerCountdown.Visible);
  ASSERT_EQ(game.form.answerCountdown.Caption, "还剩 12 秒");
  EXPECT_EQ(static_cast<ControlWidget*>(window.renderer().widgetFor(game.form.answerCountdown))->text(), "12 s left");
}
}  // namespace
