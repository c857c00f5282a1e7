/*
 * Turns the settlement of a finished hand into what the form shows. ShowSettlement drives it:
 * MarkOutcome writes the remarks, lays out the winning hand and hands the deciding tile to
 * ShowWinTile; then come the points, the computer hands and the buttons. The table is only read,
 * and the results go into the form's controls. The entries of LastSettlement carry the outcome:
 * above zero is a winner, kSelfDrawMinimum or more a win by self-draw.
 */
#include "view/settlement_view.h"

#include "view/form.h"

#include <algorithm>

#include "core/numbers.h"
#include "scoring/settlement.h"
#include "view/view_ops.h"

namespace {
void SetRemark(Form& f, int seat, const char* text) {
  Control& remark = f.ResultRemark(seat);
  remark.Visible = true;
  remark.Caption = text;
}

// Remarks of the winners and the seat that dealt in; returns the deciding tile, none when the
// wall ran out: the last discard decided nothing then.
TileCode MarkOutcome(Form& f, const Table& t) {
  const Settlement& v = t.LastSettlement;
  TileCode winTile;
  if (!HasWinner(v)) {
    for (int seat = 0; seat < 4; ++seat) SetRemark(f, seat, "流局");
    return winTile;
  }
  for (int seat = 0; seat < 4; ++seat) {
    if (v[static_cast<std::size_t>(seat)] <= 0) continue;
    ShowWinningHand(f, t.Hand[static_cast<std::size_t>(seat)]);
    SetRemark(f, seat, "捡炮");
  }
  // Runs after the pass above on purpose: a self-drawn win is also above zero and was just marked
  // 捡炮, which this remark replaces.
  for (int seat = 0; seat < 4; ++seat) {
    if (v[static_cast<std::size_t>(seat)] < kSelfDrawMinimum) continue;
    winTile = t.LastDrawn;
    SetRemark(f, seat, "自摸");
  }
  // In a self-drawn win a negative entry does not mean that the seat dealt in, so 放炮 and the last
  // discard apply only here.
  if (!IsSelfDrawn(v)) {
    for (int seat = 0; seat < 4; ++seat) {
      if (v[static_cast<std::size_t>(seat)] < 0) SetRemark(f, seat, "放炮");
    }
    winTile = t.LastDiscard;
  }
  return winTile;
}

void ShowWinTile(Form& f, std::string_view winTile) {
  // A previous hand's tile must not stand in the frame of a drawn hand.
  if (winTile.empty()) f.winTileImage.Visible = false;
  if (ParseLeadingNumber(winTile) <= 10) return;
  f.winTileImage.Visible = true;
  f.winTileImage.Picture = TilePicture(winTile, "");
}

// The score cell shows the settlement entry multiplied by kPointsPerUnit, while the seat's result
// box shows the bare entry.
void ShowPoints(Form& f, const Table& t) {
  for (int seat = 0; seat < 4; ++seat) {
    const auto s = static_cast<std::size_t>(seat);
    f.HandScore(seat).Caption = FormatSignedNumber(kPointsPerUnit * t.LastSettlement[s]);
    f.RunScore(seat).Caption = FormatSignedNumber(static_cast<double>(t.RunPoints[s]));
    f.TotalScore(seat).Caption = FormatSignedNumber(static_cast<double>(t.Totals[s]));
    f.HandResult(seat).Caption = FormatPlainNumber(t.LastSettlement[s]);
  }
}

// The computer hands face up, each in its seat's reveal area and picture set.
void RevealHands(Form& f, const Table& t) {
  for (Control* strip : {&f.rightBacks, &f.topBacks, &f.leftBacks}) strip->Visible = false;
  static constexpr std::string_view kRevealFaceSet[4] = {"", "2", "3", "4"};
  for (int seat = 1; seat < 4; ++seat) {
    const std::string_view hand = t.Hand[static_cast<std::size_t>(seat)];
    // TileAt counts tiles from 1 and the slots count from 0, so tile k + 1 goes into slot k.
    for (int k = 0; k < TileCount(hand); ++k) {
      FillSlot(f.RevealArea(seat), k, TilePicture(TileAt(hand, k + 1), kRevealFaceSet[seat]));
    }
  }
}

void LockButtons(Form& f) {
  for (Control* button : {&f.shuffleButton, &f.dealButton, &f.pongButton, &f.kongButton, &f.passButton, &f.winButton}) {
    button->Enabled = false;
  }
}
}  // namespace

// nextHandButton is not in the list that LockButtons disables, so it stays enabled after the last
// call; adding it there would leave no way on to the next hand from that button.
void ShowSettlement(Form& f, const Table& t) {
  ShowWinTile(f, MarkOutcome(f, t));
  ShowPoints(f, t);
  f.nextHandButton.Enabled = true;
  RevealHands(f, t);
  f.settlementFrame.Visible = true;
  f.handRedrawTimer.Enabled = false;
  LockButtons(f);
}

void ShowWinningHand(Form& f, std::string_view winningHand) {
  for (int k = 1; k <= TileCount(winningHand); ++k) FillSlot(f.WinnerRow(), k - 1, TilePicture(TileAt(winningHand, k), "1"));
}

// A settlement of zeros gives an empty view, which the caller must take as no sound.
std::string_view SettlementSound(const Settlement& s) {
  if (std::all_of(s.begin(), s.end(), [](int x) { return x == 0; })) return {};
  return IsSelfDrawn(s) ? "sound/摸.wav" : "sound/胡.wav";
}
