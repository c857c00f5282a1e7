/*
 * Registers the ticker, the member frame, the browser and the timers with the form registry, then
 * sets captions, styles and click handlers. The three helpers fix the heights that labels, boxes
 * and buttons share, while Init supplies each control's parent and position.
 */
#include "online/online_form.h"

#include "online/announcement.h"
#include "online/member_pages.h"

namespace {
constexpr std::uint32_t kRed = 0xFF0000;
constexpr double kLineHeight = 255;
constexpr double kBoxHeight = 285;

void AddLabel(FormRegistry& r, Control& c, const char* name, Control* parent, double left, double top, double width,
              const char* text) {
  r.Add(c, ControlKind::Label, name, parent).Place(left, top, width, kLineHeight);
  c.Caption = text;
}

void AddBox(FormRegistry& r, Control& c, const char* name, Control* parent, double left, double top, double width) {
  r.Add(c, ControlKind::TextBox, name, parent).Place(left, top, width, kBoxHeight);
}

// Top and height are fixed here, so both buttons sit at 1260 within their own parents.
void AddButton(FormRegistry& r, Control& c, const char* name, Control* parent, double left, double width,
               const char* text, ClickHandler onClick) {
  r.Add(c, ControlKind::Button, name, parent).Place(left, 1260, width, 375);
  c.Caption = text;
  c.onClick = onClick;
}
}  // namespace

void OnlineForm::Init(FormRegistry& r, Control& settingsPanel, Control& screenFrame) {
  r.Add(Label41, ControlKind::Label, "Label41").Place(0, 120, 12780, 180);
  Label41.style.color = kRed;
  Label41.style.fontPt = 9;
  Label41.style.face = FontFace::Song;
  Label41.ZOrder = 20;
  Label41.onClick = Label41_Click;

  r.Add(Frame3, ControlKind::Frame, "Frame3", &settingsPanel).Place(5880, 60, 6015, 2100);
  Frame3.Caption = "会员资料";
  // A label starts 30 below its box and is 30 shorter, so both end at 525: 270 + 255 and 240 +
  // 285. Its width runs up to the box: 120 + 600 = 720.
  AddLabel(r, Label44, "Label44", &Frame3, 120, 270, 600, "姓名:");
  AddBox(r, Text24, "Text24", &Frame3, 720, 240, 1215);
  AddLabel(r, Label45, "Label45", &Frame3, 2100, 270, 780, "电话:");
  AddBox(r, Text26, "Text26", &Frame3, 2880, 240, 2895);
  AddLabel(r, Label46, "Label46", &Frame3, 120, 630, 600, "地址:");
  AddBox(r, Text25, "Text25", &Frame3, 720, 600, 5055);
  AddLabel(r, Label47, "Label47", &Frame3, 120, 990, 600, "编号:");
  AddBox(r, Text27, "Text27", &Frame3, 720, 960, 5055);
  AddLabel(r, Label48, "Label48", &Frame3, 1320, 1320, 4575,
           "资料只保存在本机，点“注册会员”后才发送。");
  AddButton(r, Command9, "Command9", &Frame3, 120, 1095, "注册会员", Command9_Click);

  AddButton(r, Command10, "Command10", &screenFrame, 2580, 1635, "切换文件夹     ", Command10_Click);
  // Starts empty and ends where Label38 begins, 120 + 480 = 600, so number and text read as one
  // line.
  AddLabel(r, Label37, "Label37", &screenFrame, 120, 1320, 480, "");
  AddLabel(r, Label38, "Label38", &screenFrame, 600, 1320, 1920, "秒后显示积分页");

  // Frame3 ends at 60 + 2100 = 2160, so the browser starts 75 below it.
  r.Add(WebBrowser1, ControlKind::Browser, "WebBrowser1", &settingsPanel).Place(60, 2235, 11895, 6330);

  r.AddTimer(Timer6, "Timer6", 0, true, Timer6_Timer);
  r.AddTimer(Timer7, "Timer7", 100, true, Timer7_Timer);
  r.AddTimer(Timer8, "Timer8", 30000, true, Timer8_Timer);
}
