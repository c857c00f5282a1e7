#include "game/menu.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

#include "game/game.h"
#include "core/numbers.h"
#include "storage/player_prefs.h"
#include "storage/record_file.h"
#include "game/score_file.h"
#include "game/chrome.h"

namespace {
constexpr double kMenuLeft = 8880;
constexpr double kTitleStripHeight = 420;

// The list of items, or the new game's question in its place.
void ShowList(MenuForm& f, bool list) {
  for (Control* item : {&f.newGameItem, &f.helpItem, &f.aboutItem, &f.quitItem}) item->Visible = list;
  for (Control* c : {&f.newGameQuestion, &f.newGameYesButton, &f.newGameNoButton}) c->Visible = !list;
}

void CloseMenu(Game& g) {
  g.form.menuFrame.Visible = false;
  ShowList(g.form, true);
}

void OpenMenuAt(Game& g, double left, double top) {
  MenuForm& f = g.form;
  f.menuFrame.Move(std::clamp(left, 0.0, Form::kClientWidth - f.menuFrame.Width),
                   std::clamp(top, kTitleStripHeight, Form::kClientHeight - f.menuFrame.Height));
  ShowList(f, true);
  // A new game waits for the hand in play to end.
  f.newGameItem.Enabled = !HandInPlay(g.table);
  f.menuFrame.Visible = true;
}

void ShowPage(Game& g, Control& page) {
  CloseMenu(g);
  g.form.helpFrame.Visible = &page == &g.form.helpFrame;
  g.form.aboutFrame.Visible = &page == &g.form.aboutFrame;
}

std::string WorkingFolder() {
  std::error_code error;
  const std::filesystem::path here = std::filesystem::current_path(error);
  return error ? std::string(".") : here.string();
}
}  // namespace

void OnMenuButtonClicked(Game& g, int) {
  if (g.form.menuFrame.Visible) return CloseMenu(g);
  OpenMenuAt(g, kMenuLeft, kTitleStripHeight);
}

void OnTableRightClicked(Game& g, double x, double y) { OpenMenuAt(g, x, y); }

void OnNewGameItemClicked(Game& g, int) {
  // A table with friends keeps the server's totals; the new game is the window's own.
  if (HandInPlay(g.table) || g.friends.active) return;
  if (!g.form.menuFrame.Visible) OpenMenuAt(g, kMenuLeft, kTitleStripHeight);
  ShowList(g.form, false);
}

void OnNewGameYesClicked(Game& g, int) {
  CloseMenu(g);
  if (!HandInPlay(g.table) && !g.friends.active) StartNewGame(g);
}

void OnNewGameNoClicked(Game& g, int) { CloseMenu(g); }

void OnHelpItemClicked(Game& g, int) { ShowPage(g, g.form.helpFrame); }

void OnAboutItemClicked(Game& g, int) {
  g.form.aboutText.Caption = AboutPageText(g);
  ShowPage(g, g.form.aboutFrame);
}

void OnQuitItemClicked(Game& g, int) {
  CloseMenu(g);
  OnCloseButtonClicked(g, 0);
}

void OnPageCloseClicked(Game& g, int) {
  g.form.helpFrame.Visible = false;
  g.form.aboutFrame.Visible = false;
}

void OnControlKeyDown(Game& g, int keyCode) {
  if (keyCode == 'N') OnNewGameItemClicked(g, -1);
  if (keyCode == 'Q') OnQuitItemClicked(g, -1);
}

bool CloseMenuAndPages(Game& g) {
  MenuForm& f = g.form;
  const bool open = f.menuFrame.Visible || f.helpFrame.Visible || f.aboutFrame.Visible;
  CloseMenu(g);
  OnPageCloseClicked(g, -1);
  return open;
}

void StartNewGame(Game& g) {
  g.table.Totals.fill(kStartingTotal);
  g.table.RunPoints.fill(0);
  for (int seat = 0; seat < 4; ++seat) {
    g.form.TotalScore(seat).Caption = FormatSignedNumber(kStartingTotal);
    g.form.HandScore(seat).Caption = FormatSignedNumber(0);
    g.form.RunScore(seat).Caption = FormatSignedNumber(0);
  }
  SaveScoreFile(g, false);
}

const char* HelpPageText() {
  return "规则\n"
         "108 张牌：条、筒、万各 1 到 9，每种 4 张；没有字牌和花牌，不能吃。每家 13 张，轮流摸一张、打一张。\n"
         "碰：别家打出的牌，你手里有两张同样的。杠：别家打出的牌你有三张（明杠），或自己摸到第四张"
         "（暗杠、加杠）；杠后从牌墙另一端补一张。\n"
         "胡：一对将加若干组三张（刻子或顺子）。同一张打出的牌，胡先于杠，杠先于碰。\n"
         "计分（每单位 50 分，K 为赢家的杠数）：自摸赢 6 + 3K，另三家各付 2 + K；"
         "点炮赢 1 + K，由放炮的一家付；牌摸完无人胡为流局，不计分。每家从 8000 分开始。\n"
         "连连看和拼图的奖励加到你的总分。\n"
         "\n"
         "按键\n"
         "F2 下一步（洗牌、开始、下一局）  ← → 选牌  Enter 打出  P 碰  K 杠  H 胡  Esc 过\n"
         "T 提示  F3 或 Pause 暂停  M 声音开关  F1 本页  Ctrl+N 新游戏  Ctrl+Q 退出\n"
         "拼图：空格 开始  方向键 推牌  1 / 2 / 3 换牌面\n"
         "连连看：H 提示（扣 10 秒）\n"
         "菜单：标题栏的“菜单”按钮，或在牌桌上点右键。";
}

std::string AboutPageText(const Game& g) {
  return std::string("麻将桌\n") + "majiang " + MAJIANG_VERSION + "\n" + "许可：作者尚未声明许可证。\n\n" +
         "积分（" + "majiang.ini" + "）、选择（" + kPlayerPrefsFile + "）与战绩（" + kRecordFile + "）所在文件夹：\n" +
         WorkingFolder() + "\n" + "图片、声音与 majiang.conf 所在文件夹：\n" + g.settings.dataDir;
}
