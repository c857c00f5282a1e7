/*
 * Loads, updates and shows the player's record, on the record page and on the side games' panels.
 * Changes follow one path: the record in memory is altered, written to its file, and then drawn
 * again from memory by ShowRecord. Small text functions turn the record into lines and touch no
 * form. The record page's buttons do nothing while the table is paused, and clearing the record
 * takes a second, confirming click.
 */
#include "game/player_page.h"

#include <algorithm>
#include <chrono>
#include <cstdio>

#include "game/opponent_strength.h"
#include "game/game.h"
#include "storage/player_prefs.h"
#include "game/puzzle_game.h"
#include "game/sound.h"
#include "storage/record_file.h"
#include "game/zoom.h"

namespace {
constexpr std::size_t kDaysPerColumn = 15;

// Only gains need a sign added: 5 gives "+5", while 0 and -5 stay "0" and "-5".
std::string Signed(long points) { return (points > 0 ? "+" : "") + std::to_string(points); }

std::string Percent(double rate) {
  char text[16];
  // The rate is already in percent, so 12.34 gives "12.3%".
  std::snprintf(text, sizeof text, "%.1f%%", rate);
  return text;
}

void AskBeforeReset(Game& g, bool asking) {
  Form& f = g.form;
  // The reset button and its question take turns, so a second reset cannot be asked for while one
  // is waiting.
  for (Control* c : {&f.recordConfirm, &f.recordResetYesButton, &f.recordResetNoButton}) c->Visible = asking;
  f.recordResetButton.Visible = !asking;
}
}  // namespace

void LoadPlayerFiles(Game& g) {
  // Preferences come first because the switches drawn next show them; likewise old days are
  // dropped before the record is drawn.
  LoadPlayerPrefs(g.settings);
  ShowSoundSwitch(g);
  ShowZoomSetting(g);
  ShowOpponentStrength(g);
  LoadRecordFile(g.record);
  KeepRecentDays(g.record, g.host.today());
  ShowRecord(g);
}

void RecordPlayerHand(Game& g, const std::array<int, 4>& values) {
  RecordHand(g.record, values, g.host.today());
  SaveRecordFile(g.record);
  ShowRecord(g);
}

std::string RecordSummaryText(const PlayerRecord& r) {
  // Before the first hand a dash is shown, so that an unset best is not taken for a result.
  const std::string best = r.hands > 0 ? Signed(r.bestHand) : "-";
  return "已玩局数：" + std::to_string(r.hands) + "\n自摸胡牌：" + std::to_string(r.selfDrawWins) +
         "\n捡炮胡牌：" + std::to_string(r.discardWins) + "\n放炮次数：" + std::to_string(r.dealtIn) +
         "\n流局次数：" + std::to_string(r.drawnHands) + "\n胜　　率：" + Percent(WinRate(r)) +
         "\n单局最佳：" + best + "\n最长连胜：" + std::to_string(r.longestStreak);
}

std::string DayLine(const DayTotals& d) {
  // The day is a count from 1 January 1970, so 31 is shown as "02-01".
  const std::chrono::year_month_day date{std::chrono::sys_days{std::chrono::days{d.day}}};
  char text[80];
  std::snprintf(text, sizeof text, "%02u-%02u %ld局 %ld胡 %s", static_cast<unsigned>(date.month()),
                static_cast<unsigned>(date.day()), d.hands, d.wins, Signed(d.points).c_str());
  return text;
}

std::string LinkBestLine(const PlayerRecord& r) {
  return r.bestLinkSecondsLeft > 0 ? "连连看最佳：剩" + std::to_string(r.bestLinkSecondsLeft) + "秒" : "连连看最佳：-";
}

std::string PuzzleBestLine(const PlayerRecord& r, int tileSet) {
  static const char* kSets[] = {"拼图最快（条）：", "拼图最快（筒）：", "拼图最快（万）："};
  const long best = BestPuzzleSeconds(r, tileSet);
  // The clamp keeps the caption's index inside the three sets; a best of 0 means no time has been
  // kept and shows a dash.
  return kSets[std::clamp(tileSet, 0, 2)] + (best > 0 ? std::to_string(best) + "秒" : std::string("-"));
}

void ShowSideGameBests(Game& g) {
  g.form.linkBestLabel.Caption = LinkBestLine(g.record);
  g.form.puzzleBestLabel.Caption = PuzzleBestLine(g.record, PuzzleTileSet(g));
}

void KeepSideGameBest(Game& g) {
  SaveRecordFile(g.record);
  ShowRecord(g);
}

void ShowRecord(Game& g) {
  Form& f = g.form;
  f.recordSummary.Caption = RecordSummaryText(g.record) + "\n" + LinkBestLine(g.record);
  for (int set = 0; set < 3; ++set) f.recordSummary.Caption += "\n" + PuzzleBestLine(g.record, set);
  ShowSideGameBests(g);
  // The second column opens with an empty line to stay level with the first, which has the
  // heading.
  std::string columns[2] = {"近30天：\n", "\n"};
  std::size_t shown = 0;
  for (auto it = g.record.days.rbegin(); it != g.record.days.rend(); ++it, ++shown) {
    // Days are read from the back of the list: the first 15 fill the left column and the sixteenth
    // starts the right one.
    columns[shown < kDaysPerColumn ? 0 : 1] += DayLine(*it) + "\n";
  }
  if (shown == 0) columns[0] += "还没有对局";
  for (int i = 0; i < 2; ++i) f.recordDays[static_cast<std::size_t>(i)].Caption = columns[i];
}

void OnRecordButtonClicked(Game& g, int) {
  if (TablePaused(g)) return;
  ShowRecord(g);
  // The page opens with the reset button showing, whatever was left unanswered before.
  AskBeforeReset(g, false);
  g.form.recordFrame.Visible = true;
}

void OnRecordCloseClicked(Game& g, int) {
  if (TablePaused(g)) return;
  AskBeforeReset(g, false);
  g.form.recordFrame.Visible = false;
}

void OnRecordResetClicked(Game& g, int) {
  if (!TablePaused(g)) AskBeforeReset(g, true);
}

void OnRecordResetYesClicked(Game& g, int) {
  if (TablePaused(g)) return;
  // A fresh PlayerRecord clears the hands, the days and the side games' bests together.
  g.record = PlayerRecord{};
  SaveRecordFile(g.record);
  ShowRecord(g);
  AskBeforeReset(g, false);
}

void OnRecordResetNoClicked(Game& g, int) {
  if (!TablePaused(g)) AskBeforeReset(g, false);
}
