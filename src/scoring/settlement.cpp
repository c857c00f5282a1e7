#include "scoring/settlement.h"

#include <algorithm>
#include <array>

#include "core/game.h"
#include "core/sound.h"
#include "core/numbers.h"
#include "advice/advice.h"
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

// Remarks of the winners and the seat that dealt in; returns the deciding tile, none when the
// wall ran out: the last discard decided nothing then.
TileCode MarkOutcome(Game& g, const Values& v) {
  TileCode winTile;
  if (!AnyWinner(v)) {
    for (int seat = 0; seat < 4; ++seat) SetRemark(g, seat, "流局");
    return winTile;
  }
  for (int seat = 0; seat < 4; ++seat) {
    if (v[seat] <= 0) continue;
    ShowWinningHand(g, g.Hand[static_cast<std::size_t>(seat)]);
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
  // A previous hand's tile must not stand in the frame of a drawn hand.
  if (winTile.empty()) g.form.winTileImage.Visible = false;
  if (ParseLeadingNumber(winTile) <= 10) return;
  g.form.winTileImage.Visible = true;
  g.form.winTileImage.Picture = TilePicture(winTile, "");
}

void AddToScore(Control& label, int amount) {
  label.Caption = FormatSignedNumber(ParseLeadingNumber(label.Caption) + amount);
}

void MovePoints(Game& g, const Values& v) {
  for (int seat = 0; seat < 4; ++seat) g.form.HandScore(seat).Caption = FormatSignedNumber(kPointsPerUnit * v[seat]);
  for (int seat = 0; seat < 4; ++seat) AddToScore(g.form.RunScore(seat), kPointsPerUnit * v[seat]);
  for (int seat = 0; seat < 4; ++seat) AddToScore(g.form.TotalScore(seat), kPointsPerUnit * v[seat]);
}

// The computer hands face up, each in its seat's reveal area and picture set.
void RevealHands(Game& g) {
  for (Control* strip : {&g.form.rightBacks, &g.form.topBacks, &g.form.leftBacks}) strip->Visible = false;
  static constexpr std::string_view kRevealFaceSet[4] = {"", "2", "3", "4"};
  for (int seat = 1; seat < 4; ++seat) {
    const std::string_view hand = g.Hand[static_cast<std::size_t>(seat)];
    for (int k = 0; k < TileCount(hand); ++k) {
      FillSlot(g.form.RevealArea(seat), k, TilePicture(TileAt(hand, k + 1), kRevealFaceSet[seat]));
    }
  }
}

void LockButtons(Game& g) {
  for (Control* button : {&g.form.shuffleButton, &g.form.dealButton, &g.form.pongButton, &g.form.kongButton,
                          &g.form.passButton, &g.form.winButton}) {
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

void SettleHand(Game& g, int units0, int units1, int units2, int units3) {
  // A hand is settled once; a second call would move the points twice.
  if (g.HandOver == 1) return;
  const Values v = {units0, units1, units2, units3};
  g.HandOver = 1;
  Announce(g, v);
  ShowWinTile(g, MarkOutcome(g, v));
  MovePoints(g, v);
  g.form.nextHandButton.Enabled = true;
  for (int seat = 0; seat < 4; ++seat) g.form.HandResult(seat).Caption = FormatPlainNumber(v[seat]);
  RevealHands(g);
  g.form.settlementFrame.Visible = true;
  g.form.handRedrawTimer.Enabled = false;
  FinishGlide(g);
  g.AwaitingPlayer = 0;
  g.Prompt = PlayerPrompt::None;
  g.SeatToAct = -1;
  g.DiscardCount = 0;
  LockButtons(g);
  // The waits, the hint button and its mark belong to a hand in play.
  RefreshAdvice(g);
  Count(g, v);
  RecordPlayerHand(g, v);
}

void ShowWinningHand(Game& g, std::string_view winningHand) {
  for (int k = 1; k <= TileCount(winningHand); ++k)
    FillSlot(g.form.WinnerRow(), k - 1, TilePicture(TileAt(winningHand, k), "1"));
}

void SettleSelfDraw(Game& g, int winner) {
  const int k = KongCount(g, winner);
  std::array<int, 4> values{};
  values.fill(-(2 + k));
  values[static_cast<std::size_t>(winner)] = 6 + 3 * k;
  SettleHand(g, values[0], values[1], values[2], values[3]);
}

void SettleDiscardWin(Game& g, int winner, int discarder) {
  const int k = KongCount(g, winner);
  std::array<int, 4> values{};
  values[static_cast<std::size_t>(winner)] = 1 + k;
  values[static_cast<std::size_t>(discarder)] = -(1 + k);
  SettleHand(g, values[0], values[1], values[2], values[3]);
}

void SettleDrawnHand(Game& g) { SettleHand(g, 0, 0, 0, 0); }

std::array<int, 4> HandResultValues(const Game& g) {
  std::array<int, 4> values{};
  for (int s = 0; s < 4; ++s)
    values[static_cast<std::size_t>(s)] = static_cast<int>(ParseLeadingNumber(g.form.HandResult(s).Caption));
  return values;
}
