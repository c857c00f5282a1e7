/*
 * Registers the advice controls on the form and gives them their places, looks and handlers. The
 * row of waits, the hint button and the hint mark start hidden, so other code has to show them
 * once there is advice to give; the strength button is left as registered.
 */
#include "advice/advice_form.h"

#include "advice/advice.h"
#include "advice/opponent_strength.h"

namespace {
constexpr std::uint32_t kYellow = 0xFFFF00;
constexpr double kRowTop = 7600;
constexpr double kWaitLeft = 1200;
constexpr double kWaitStep = 700;

// The default background lies above every 24-bit colour, so it cannot be confused with one.
void Style(Control& c, std::uint32_t color, std::uint32_t background = 0xFFFFFFFF) {
  c.style.fontPt = 10.5;
  c.style.bold = true;
  c.style.face = FontFace::Hei;
  c.style.color = color;
  c.style.background = background;
}
}  // namespace

void AdviceForm::Init(FormRegistry& r) {
  r.Add(WaitCaption, ControlKind::Label, "WaitCaption").Place(600, kRowTop + 90, 600, 255);
  WaitCaption.Caption = "听牌:";
  Style(WaitCaption, kYellow);
  WaitCaption.Visible = false;
  for (int i = 0; i < kMaxWaits; ++i) {
    const auto k = static_cast<std::size_t>(i);
    // Each wait takes 700 units: for i = 2 the tile starts at 2600 and its count runs from 2910 to
    // 3290, just short of the next tile at 3300. Widening either means raising kWaitStep.
    r.Add(WaitTile[k], ControlKind::Image, "WaitTile", nullptr, i).Place(kWaitLeft + kWaitStep * i, kRowTop, 300, 420);
    WaitTile[k].Visible = false;
    r.Add(WaitCount[k], ControlKind::Label, "WaitCount", nullptr, i)
        .Place(kWaitLeft + kWaitStep * i + 310, kRowTop + 90, 380, 255);
    Style(WaitCount[k], kYellow);
    WaitCount[k].Visible = false;
  }
  r.Add(HintButton, ControlKind::Button, "HintButton").Place(30, 8400, 540, 375);
  HintButton.Caption = "提示";
  HintButton.ToolTip = "提示 (T)";
  HintButton.Visible = false;
  HintButton.onClick = HintButton_Click;
  r.Add(HintMark, ControlKind::Label, "HintMark").Place(0, 7700, 900, 270);
  HintMark.Caption = "▼ 提示";
  Style(HintMark, 0xC00000, kYellow);
  HintMark.Visible = false;
  r.AddTimer(HintTimer, "HintTimer", 1, false, HintTimer_Timer);
  // Under the tab buttons, where no seat or wall reaches.
  r.Add(StrengthButton, ControlKind::Button, "StrengthButton").Place(30, 2340, 1140, 360);
  StrengthButton.ToolTip = "电脑对手的强度：普通或高手";
  StrengthButton.onClick = StrengthButton_Click;
}
