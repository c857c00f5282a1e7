#include "view/online_form.h"

namespace {
constexpr std::uint32_t kRed = 0xFF0000;
constexpr double kLineHeight = 255;
constexpr double kBoxHeight = 285;
constexpr int kTickerZOrder = 5;
constexpr double kTickerHeight = 285;

void AddLabel(FormRegistry& r, Control& c, const char* name, Control* parent, double left, double top, double width,
              const char* text) {
  r.Add(c, ControlKind::Label, name, parent).Place(left, top, width, kLineHeight);
  c.Caption = text;
}

void AddBox(FormRegistry& r, Control& c, const char* name, Control* parent, double left, double top, double width) {
  r.Add(c, ControlKind::TextBox, name, parent).Place(left, top, width, kBoxHeight);
}

void AddButton(FormRegistry& r, Control& c, const char* name, Control* parent, double left, double width,
               const char* text) {
  r.Add(c, ControlKind::Button, name, parent).Place(left, 1260, width, 375);
  c.Caption = text;
}
}  // namespace

void OnlineForm::Init(FormRegistry& r, Control& settingsPanel, Control& screenFrame) {
  // A line of the CJK face stands about one and a half times its size: a label as high as the
  // size cuts the foot of every line. Still within the title strip.
  r.Add(tickerLabel, ControlKind::Label, "tickerLabel").Place(0, 120, 12780, kTickerHeight);
  tickerLabel.style.color = kRed;
  tickerLabel.style.fontPt = 9;
  tickerLabel.style.face = FontFace::Song;
  // In front of the title strip it crosses, behind the strip's buttons: a click on a button
  // under the passing text is the button's.
  tickerLabel.ZOrder = kTickerZOrder;

  r.Add(memberFrame, ControlKind::Frame, "memberFrame", &settingsPanel).Place(5880, 60, 6015, 2100);
  memberFrame.Caption = "会员资料";
  AddLabel(r, memberNameCaption, "memberNameCaption", &memberFrame, 120, 270, 600, "姓名:");
  // Wide enough for the report's stand-in name, whose first character a narrower box cut off.
  AddBox(r, memberNameBox, "memberNameBox", &memberFrame, 720, 240, 1380);
  AddLabel(r, memberPhoneCaption, "memberPhoneCaption", &memberFrame, 2190, 270, 690, "电话:");
  AddBox(r, memberPhoneBox, "memberPhoneBox", &memberFrame, 2880, 240, 2895);
  AddLabel(r, memberAddressCaption, "memberAddressCaption", &memberFrame, 120, 630, 600, "地址:");
  AddBox(r, memberAddressBox, "memberAddressBox", &memberFrame, 720, 600, 5055);
  AddLabel(r, memberNumberCaption, "memberNumberCaption", &memberFrame, 120, 990, 600, "编号:");
  AddBox(r, memberNumberBox, "memberNumberBox", &memberFrame, 720, 960, 5055);
  AddLabel(r, memberNote, "memberNote", &memberFrame, 1320, 1320, 4575, "资料只保存在本机，点“注册会员”后才发送。");
  AddButton(r, signUpButton, "signUpButton", &memberFrame, 120, 1095, "注册会员");

  AddButton(r, pageSwitchButton, "pageSwitchButton", &screenFrame, 2580, 1635, "切换文件夹     ");
  AddLabel(r, pageCountdown, "pageCountdown", &screenFrame, 120, 1320, 480, "");
  AddLabel(r, pageCountdownCaption, "pageCountdownCaption", &screenFrame, 600, 1320, 1920, "秒后显示积分页");

  r.Add(memberBrowser, ControlKind::Browser, "memberBrowser", &settingsPanel).Place(60, 2235, 11895, 6330);

  r.AddTimer(pageCountdownTimer, "pageCountdownTimer", 0, true);
  r.AddTimer(tickerTimer, "tickerTimer", 100, true);
  r.AddTimer(reportTimer, "reportTimer", 30000, true);
}
