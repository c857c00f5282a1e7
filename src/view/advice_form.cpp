#include "view/advice_form.h"

namespace {
constexpr std::uint32_t kYellow = 0xFFFF00;
constexpr double kRowTop = 7600;
constexpr double kWaitLeft = 1200;
constexpr double kWaitStep = 700;

void Style(Control& c, std::uint32_t color, std::uint32_t background = 0xFFFFFFFF) {
  c.style.fontPt = 10.5;
  c.style.bold = true;
  c.style.face = FontFace::Hei;
  c.style.color = color;
  c.style.background = background;
}
}  // namespace

void AdviceForm::Init(FormRegistry& r) {
  r.Add(waitsCaption, ControlKind::Label, "waitsCaption").Place(600, kRowTop + 90, 600, 255);
  waitsCaption.Caption = "听牌:";
  Style(waitsCaption, kYellow);
  waitsCaption.Visible = false;
  for (int i = 0; i < kMaxWaits; ++i) {
    const auto k = static_cast<std::size_t>(i);
    r.Add(waitTiles[k], ControlKind::Image, "waitTiles", nullptr, i)
        .Place(kWaitLeft + kWaitStep * i, kRowTop, 300, 420);
    waitTiles[k].Visible = false;
    r.Add(waitCounts[k], ControlKind::Label, "waitCounts", nullptr, i)
        .Place(kWaitLeft + kWaitStep * i + 310, kRowTop + 90, 380, 255);
    Style(waitCounts[k], kYellow);
    waitCounts[k].Visible = false;
  }
  // Above the player's starting-seat marker and left of the drawn-tile frame, covering neither.
  r.Add(hintButton, ControlKind::Button, "hintButton").Place(30, 7860, 510, 375);
  hintButton.Caption = "提示";
  hintButton.ToolTip = "提示 (T)";
  hintButton.Visible = false;
  r.Add(hintMark, ControlKind::Label, "hintMark").Place(0, 7700, 900, 270);
  hintMark.Caption = "▼ 提示";
  Style(hintMark, 0xC00000, kYellow);
  hintMark.Visible = false;
  r.AddTimer(hintTimer, "hintTimer", 1, false);
  // Under the tab buttons, where no seat or wall reaches.
  r.Add(strengthButton, ControlKind::Button, "strengthButton").Place(30, 2340, 1170, 360);
  // The smaller face, so "Foes: classic" is whole inside the bevel as well.
  strengthButton.style.fontPt = 8;
  strengthButton.ToolTip = "电脑对手的强度：普通或高手";
}
