/*
 * Runs the window's menu, its help and about pages, and the question asked before a new game. The
 * list and the question share one frame, and ShowList decides which of them is visible. Click and
 * key handlers use the same functions, so a shortcut can arrive with the menu closed. Closing the
 * menu puts the list back, and a new game resets the totals on the table and on the form before it
 * saves them.
 */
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
  // Restoring the list here drops an unanswered question, so it is not waiting at the next
  // opening.
  ShowList(g.form, true);
}

void OpenMenuAt(Game& g, double left, double top) {
  MenuForm& f = g.form;
  // The menu stays inside the window and below the title strip: a click at y 100 opens it at 420.
  // std::clamp needs its lower bound no greater than its upper, so the frame must fit in the
  // client area.
  f.menuFrame.Move(std::clamp(left, 0.0, Form::kClientWidth - f.menuFrame.Width),
                   std::clamp(top, kTitleStripHeight, Form::kClientHeight - f.menuFrame.Height));
  ShowList(f, true);
  // A new game waits for the hand in play to end.
  f.newGameItem.Enabled = !HandInPlay(g.table);
  f.menuFrame.Visible = true;
}

void ShowPage(Game& g, Control& page) {
  CloseMenu(g);
  // Comparing addresses shows the page passed in and hides the other, so the two are not open
  // together.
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
  // Ctrl+N can come while the menu is closed, and the question needs its frame on show.
  if (!g.form.menuFrame.Visible) OpenMenuAt(g, kMenuLeft, kTitleStripHeight);
  ShowList(g.form, false);
}

void OnNewGameYesClicked(Game& g, int) {
  CloseMenu(g);
  // The conditions are tested again because they may have changed while the question stood open.
  if (!HandInPlay(g.table) && !g.friends.active) StartNewGame(g);
}

void OnNewGameNoClicked(Game& g, int) { CloseMenu(g); }

void OnHelpItemClicked(Game& g, int) { ShowPage(g, g.form.helpFrame); }

void OnAboutItemClicked(Game& g, int) {
  // The text is made at each click, so it names the working folder as it is at that moment.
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
  // Read before closing, since afterwards all three frames are hidden and the answer would be
  // false.
  const bool open = f.menuFrame.Visible || f.helpFrame.Visible || f.aboutFrame.Visible;
  CloseMenu(g);
  OnPageCloseClicked(g, -1);
  return open;
}

void StartNewGame(Game& g) {
  // The table's numbers and the labels are separate copies, so both are reset.
  g.table.Totals.fill(kStartingTotal);
  g.table.RunPoints.fill(0);
  for (int seat = 0; seat < 4; ++seat) {
    g.form.TotalScore(seat).Caption = FormatSignedNumber(kStartingTotal);
    g.form.HandScore(seat).Caption = FormatSignedNumber(0);
    g.form.RunScore(seat).Caption = FormatSignedNumber(0);
  }
  SaveScoreFile(g, false);
}

std::string AboutPageText(const Game& g) {
  return std::string("麻将桌\n") + "majiang " + MAJIANG_VERSION + "\n" + "许可：作者尚未声明许可证。\n\n" +
         "积分（" + "majiang.ini" + "）、选择（" + kPlayerPrefsFile + "）与战绩（" + kRecordFile + "）所在文件夹：\n" +
         WorkingFolder() + "\n" + "图片、声音与 majiang.conf 所在文件夹：\n" + g.settings.dataDir;
}
