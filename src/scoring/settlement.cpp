#include "scoring/settlement.h"

#include <algorithm>
#include <array>

#include "core/game.h"
#include "core/sound.h"
#include "core/numbers.h"
#include "view/discard_view.h"
#include "view/player_page.h"
#include "view/view_ops.h"

namespace {
using Values = std::array<int, 4>;

constexpr int kPointsPerUnit = 50;
constexpr int kSelfDrawMinimum = 6;

bool AnySelfDraw(const Values& v) {
  return std::any_of(v.begin(), v.end(), [](int x) { return x >= kSelfDrawMinimum; });
}
bool AnyWinner(const Values& v) {
  return std::any_of(v.begin(), v.end(), [](int x) { return x > 0; });
}

void Announce(Game& g, const Values& v) {
  if (std::all_of(v.begin(), v.end(), [](int x) { return x == 0; })) return;
  PlaySound(g, AnySelfDraw(v) ? "sound/摸.wav" : "sound/胡.wav");
}

void SetRemark(Game& g, int seat, const char* text) {
  Control& remark = g.form.ResultRemark(seat);
  remark.Visible = true;
  remark.Caption = text;
}

// Remarks of the winners and the seat that dealt in; returns the deciding tile.
TileCode MarkOutcome(Game& g, const Values& v) {
  TileCode winTile;
  for (int seat = 0; seat < 4; ++seat) {
    if (v[seat] <= 0) continue;
    JieV(g, g.Hand[static_cast<std::size_t>(seat)]);
    SetRemark(g, seat, "捡炮");
  }
  for (int seat = 0; seat < 4; ++seat) {
    if (v[seat] < kSelfDrawMinimum) continue;
    winTile = g.LastDrawn;
    SetRemark(g, seat, "自摸");
  }
  if (!AnySelfDraw(v)) {
    for (int seat = 0; seat < 4; ++seat) {
      if (v[seat] < 0) SetRemark(g, seat, "放炮");
    }
    winTile = g.LastDiscard;
  }
  return winTile;
}

void ShowWinTile(Game& g, std::string_view winTile) {
  if (ValNum(winTile) <= 10) return;
  g.form.Image16.Visible = true;
  g.form.Image16.Picture = TilePicture(winTile, "");
}

void AddToScore(Control& label, int amount) { label.Caption = StrNum(ValNum(label.Caption) + amount); }

void MovePoints(Game& g, const Values& v) {
  for (int seat = 0; seat < 4; ++seat) g.form.HandScore(seat).Caption = StrNum(kPointsPerUnit * v[seat]);
  for (int seat = 0; seat < 4; ++seat) AddToScore(g.form.RunScore(seat), kPointsPerUnit * v[seat]);
  for (int seat = 0; seat < 4; ++seat) AddToScore(g.form.TotalScore(seat), kPointsPerUnit * v[seat]);
}

// The computer hands face up, each in its seat's reveal area and picture set.
void RevealHands(Game& g) {
  for (Control* strip : {&g.form.Picture9, &g.form.Picture10, &g.form.Picture11}) strip->Visible = false;
  static constexpr std::string_view kRevealFaceSet[4] = {"", "2", "3", "4"};
  for (int seat = 1; seat < 4; ++seat) {
    const std::string_view hand = g.Hand[static_cast<std::size_t>(seat)];
    for (int k = 0; k < TileCount(hand); ++k) {
      FillSlot(g.form.RevealArea(seat), k, TilePicture(TileAt(hand, k + 1), kRevealFaceSet[seat]));
    }
  }
}

void LockButtons(Game& g) {
  for (Control* button :
       {&g.form.Command2, &g.form.Command3, &g.form.Command4, &g.form.Command5, &g.form.Command6, &g.form.Command7}) {
    button->Enabled = false;
  }
}

void Count(Game& g, const Values& v) {
  ++g.stats.settlements;
  if (AnySelfDraw(v)) {
    ++g.stats.selfDraws;
  } else if (AnyWinner(v)) {
    ++g.stats.discardWins;
  } else {
    ++g.stats.drawnHands;
  }
}
}  // namespace

void JieShuPai(Game& g, int F0, int F1, int F2, int F3) {
  // A hand is settled once; a second call would move the points twice.
  if (g.HandOver == 1) return;
  const Values v = {F0, F1, F2, F3};
  g.HandOver = 1;
  Announce(g, v);
  ShowWinTile(g, MarkOutcome(g, v));
  MovePoints(g, v);
  g.form.Command8.Enabled = true;
  for (int seat = 0; seat < 4; ++seat) g.form.HandResult(seat).Caption = PlainNum(v[seat]);
  RevealHands(g);
  g.form.Frame1.Visible = true;
  g.form.Timer1.Enabled = false;
  FinishGlide(g);
  g.AwaitingHuman = 0;
  g.Prompt = PlayerPrompt::None;
  g.SeatToAct = -1;
  g.DiscardCount = 0;
  LockButtons(g);
  Count(g, v);
  RecordPlayerHand(g, v);
}

void JieV(Game& g, std::string_view FangS) {
  for (int k = 1; k <= TileCount(FangS); ++k) FillSlot(g.form.WinnerRow(), k - 1, TilePicture(TileAt(FangS, k), "1"));
}

void SettleSelfDraw(Game& g, int winner) {
  const int k = KongCount(g, winner);
  std::array<int, 4> values{};
  values.fill(-(2 + k));
  values[static_cast<std::size_t>(winner)] = 6 + 3 * k;
  JieShuPai(g, values[0], values[1], values[2], values[3]);
}

void SettleDiscardWin(Game& g, int winner, int discarder) {
  const int k = KongCount(g, winner);
  std::array<int, 4> values{};
  values[static_cast<std::size_t>(winner)] = 1 + k;
  values[static_cast<std::size_t>(discarder)] = -(1 + k);
  JieShuPai(g, values[0], values[1], values[2], values[3]);
}

void SettleDrawnHand(Game& g) { JieShuPai(g, 0, 0, 0, 0); }

std::array<int, 4> HandResultValues(const Game& g) {
  std::array<int, 4> values{};
  for (int s = 0; s < 4; ++s) values[static_cast<std::size_t>(s)] = static_cast<int>(ValNum(g.form.HandResult(s).Caption));
  return values;
}
