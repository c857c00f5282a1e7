#include "view/player_form.h"

namespace {
constexpr std::uint32_t kFrameGrey = 0xC0C0C0;
constexpr std::uint32_t kBlue = 0x0000FF;
constexpr std::uint32_t kFelt = 0x1E5A32;
constexpr std::uint32_t kGold = 0xF0D060;
// In front of the side panels; the pause sign in front of everything below the title strip.
constexpr int kRecordZOrder = 1500;
constexpr int kPauseZOrder = 5000;

constexpr ButtonLook kButtonLook{330, 8};

Control& AddRecordLabel(FormRegistry& r, Control& c, const char* name, Control* parent, int index, double left,
                        double width) {
  r.Add(c, ControlKind::Label, name, parent, index).Place(left, 360, width, 5280);
  c.style.fontPt = 9;
  c.style.bold = true;
  c.style.face = FontFace::Hei;
  c.style.color = kBlue;
  return c;
}
}  // namespace

void PlayerForm::Init(FormRegistry& r, Control& screenSettings) {
  // One row across the frame's foot with the zoom switch (ZoomForm), each as wide as its words and
  // edge to edge, so nothing of the countdown row beneath them shows between.
  // A row of their own below the page switch, which they must not cover.
  r.AddButton(kButtonLook, soundButton, "soundButton", &screenSettings, 120, kPlayerRowTop, 1245, "");
  r.AddButton(kButtonLook, recordButton, "recordButton", &screenSettings, 1365, kPlayerRowTop, 885, "战绩统计");
  r.AddButton(kButtonLook, LanguageButton, "LanguageButton", &screenSettings, 3405, kPlayerRowTop, 810, "English");
  LanguageButton.ToolTip = "界面语言";

  r.Add(recordFrame, ControlKind::Frame, "recordFrame").Place(1800, 1260, 8400, 6360);
  recordFrame.Caption = "战绩统计";
  recordFrame.Visible = false;
  recordFrame.ZOrder = kRecordZOrder;
  recordFrame.style.background = kFrameGrey;
  recordFrame.style.bold = true;
  recordFrame.style.face = FontFace::Hei;
  AddRecordLabel(r, recordSummary, "recordSummary", &recordFrame, -1, 240, 2880);
  for (int i = 0; i < 2; ++i) {
    AddRecordLabel(r, recordDays[static_cast<std::size_t>(i)], "recordDays", &recordFrame, i, 3240 + 2520 * i, 2520);
  }
  r.AddButton(kButtonLook, recordResetButton, "recordResetButton", &recordFrame, 240, 5820, 1200, "清除记录");
  r.Add(recordConfirm, ControlKind::Label, "recordConfirm", &recordFrame).Place(1560, 5880, 2520, 300);
  recordConfirm.Caption = "确定清除全部记录？";
  recordConfirm.style.color = 0xA00000;
  recordConfirm.style.bold = true;
  r.AddButton(kButtonLook, recordResetYesButton, "recordResetYesButton", &recordFrame, 4080, 5820, 900, "确定");
  r.AddButton(kButtonLook, recordResetNoButton, "recordResetNoButton", &recordFrame, 5100, 5820, 900, "取消");
  for (Control* c : {&recordConfirm, &recordResetYesButton, &recordResetNoButton}) c->Visible = false;
  r.AddButton(kButtonLook, recordCloseButton, "recordCloseButton", &recordFrame, 7080, 5820, 1080, "关闭");

  // Opaque, so a pause shows nothing of the table to study.
  r.Add(pauseSign, ControlKind::Label, "pauseSign").Place(0, 420, 12030, 8595);
  pauseSign.Caption = "暂  停\n\n按 F3 继续";
  pauseSign.Visible = false;
  pauseSign.ZOrder = kPauseZOrder;
  pauseSign.style.fontPt = 28;
  pauseSign.style.bold = true;
  pauseSign.style.face = FontFace::Hei;
  pauseSign.style.color = kGold;
  pauseSign.style.background = kFelt;
  pauseSign.style.centered = true;
}
