/*
 * Places the controls that frame the table and gives them their pictures, captions and starting
 * values, entering each in the FormRegistry. ChromeForm::Init lays out the window strip first,
 * then the tab bar of the table view, then the side panels with a tab bar each, and last the
 * settings frame inside the first panel. No event handlers are attached here.
 */
#include "view/chrome_form.h"

namespace {
constexpr double kTabWidth = 1200;
constexpr double kTabHeight = 405;
// Indexed by tab number, in the same order as the arrays in InitTabBar; reordering one without the
// others would give a tab the wrong picture.
constexpr const char* kTabNames[] = {"zhuozi", "shezhi", "lianlian", "pintu"};

// The button is a pointer to member, so the table can be a constant that exists before any form;
// InitWindowStrip applies it to the form at hand.
struct WindowButtonSpec {
  Control ChromeForm::*button;
  const char* name;
  double left, width, height;
  const char* picture;
  const char* toolTip;
};
constexpr WindowButtonSpec kWindowButtons[] = {
    {&ChromeForm::minimizeButton, "minimizeButton", 10920, 375, 333, "bj/xiaohua0.jpg", "最小化（暂停牌局）"},
    {&ChromeForm::skinButton, "skinButton", 11280, 360, 375, "bj/huanhu0.jpg", "换一种桌面"},
    {&ChromeForm::closeButton, "closeButton", 11640, 360, 375, "bj/guanbi0.jpg", "保存积分并退出 (Ctrl+Q)"}};

void InitTabBar(FormRegistry& r, ChromeForm& f, int bar, Control* parent) {
  static constexpr double kWindowTops[] = {425, 875, 1325, 1770};
  // Counted from the panel's own top edge, which lies at 460: 450 here is 910 on the window.
  static constexpr double kPanelTops[] = {0, 450, 900, 1360};
  Control* tabs[] = {&f.tableTabs[bar], &f.settingsTabs[bar], &f.linkMatchTabs[bar], &f.puzzleTabs[bar]};
  static const char* kNames[] = {"tableTabs", "settingsTabs", "linkMatchTabs", "puzzleTabs"};
  static const char* kToolTips[] = {"牌桌", "设置与会员", "连连看", "拼图"};
  for (int t = 0; t < 4; ++t) {
    Control& tab = r.Add(*tabs[t], ControlKind::Image, kNames[t], parent, bar);
    tab.Place(0, bar == 0 ? kWindowTops[t] : kPanelTops[t], kTabWidth, kTabHeight);
    // Each bar starts with its table tab lit, those on the panels too.
    tab.Picture = TabPicture(t, t == 0);
    tab.ZOrder = 100;
    tab.ToolTip = kToolTips[t];
  }
}

void InitWindowStrip(FormRegistry& r, ChromeForm& f) {
  // At 15 twips to the pixel this is the classic 802 x 601 window.
  r.Add(f.windowControl, ControlKind::Picture, "windowControl").Place(0, 0, 12030, 9015);
  f.windowControl.Picture = "bj/bj01.jpg";
  f.windowControl.Value = 255;
  r.Add(f.titleStrip, ControlKind::Image, "titleStrip").Place(0, 0, 12030, 420);
  f.titleStrip.Picture = "bj/title.jpg";
  for (const WindowButtonSpec& b : kWindowButtons) {
    Control& button = f.*b.button;
    r.Add(button, ControlKind::Picture, b.name).Place(b.left, 24, b.width, b.height);
    button.Picture = b.picture;
    // The buttons lie within the title strip (24 + 375 = 399 of its 420), so they need the higher
    // order to stand in front of it.
    button.ZOrder = 10;
    button.ToolTip = b.toolTip;
  }
}

void InitSidePanels(FormRegistry& r, ChromeForm& f) {
  static const char* kPanelPictures[] = {"bj/panel0.jpg", "bj/panel1.jpg", ""};
  for (int k = 0; k < 3; ++k) {
    Control& panel = r.Add(f.sidePanels[k], ControlKind::Picture, "sidePanels", nullptr, k);
    panel.Place(0, 460, k == 2 ? 14220 : 12060, k == 2 ? 9420 : 9060);
    panel.Visible = false;
    panel.Picture = kPanelPictures[k];
    // Above the 100 of the table view's tabs, so a panel that is shown covers them and its own bar
    // takes their place.
    panel.ZOrder = 1000;
    InitTabBar(r, f, k + 1, &panel);
  }
}

Control& AddLabel(FormRegistry& r, Control& c, const char* name, Control* parent, double left, double top,
                  double width, const char* text) {
  r.Add(c, ControlKind::Label, name, parent).Place(left, top, width, 255);
  c.Caption = text;
  return c;
}

// Left edge and width are fixed to suit the opacity bar; a caller with other needs places the
// returned bar again. min may exceed max, which makes the values fall from left to right.
Control& InitScrollBar(FormRegistry& r, Control& bar, const char* name, Control* parent, double top, int min,
                       int max, int value, int step) {
  r.Add(bar, ControlKind::ScrollBar, name, parent).Place(1560, top, 2655, 255);
  bar.Min = min;
  bar.Max = max;
  bar.Value = value;
  bar.SmallChange = step;
  bar.LargeChange = step;
  return bar;
}

void InitScreenSettings(FormRegistry& r, ChromeForm& f) {
  Control* frame = &f.screenSettingsFrame;
  r.Add(*frame, ControlKind::Frame, "screenSettingsFrame", &f.sidePanels[0]).Place(1320, 60, 4335, 2100);
  frame->Caption = "屏幕设置";
  AddLabel(r, f.opacityCaption, "opacityCaption", frame, 60, 255, 960, "透明度设置:").style.fontPt = 8;
  r.Add(f.opacityBox, ControlKind::TextBox, "opacityBox", frame).Place(1020, 225, 495, 285);
  // Must agree with the opacity bar's starting value below and with windowControl.Value.
  f.opacityBox.Caption = "255";
  InitScrollBar(r, f.opacityBar, "opacityBar", frame, 240, 50, 255, 255, 10);
  AddLabel(r, f.speedCaption, "speedCaption", frame, 60, 615, 960, "出牌的速度:").style.fontPt = 8;
  AddLabel(r, f.speedValue, "speedValue", frame, 1080, 600, 420, "12");
  // The value is the pause between moves, so the bar runs from the longest at the left to the
  // shortest at the right, with its two ends named: right is faster, as a player expects.
  AddLabel(r, f.speedSlowEnd, "speedSlowEnd", frame, 1500, 600, 420, "慢").style.centered = true;
  f.speedSlowEnd.style.fontPt = 8;
  // Placed anew to fit between its end labels: the slow one ends at 1500 + 420 = 1920, and the bar
  // ends at 1920 + 1875 = 3795, where the fast one begins.
  InitScrollBar(r, f.speedBar, "speedBar", frame, 600, 30, 4, 12, 6).Place(1920, 600, 1875, 255);
  AddLabel(r, f.speedFastEnd, "speedFastEnd", frame, 3795, 600, 420, "快").style.centered = true;
  f.speedFastEnd.style.fontPt = 8;
  AddLabel(r, f.screenSettingsNote, "screenSettingsNote", frame, 120, 960, 4100,
           "电脑速度不快的情况下，设置为255后重新运行游戏");
  f.screenSettingsNote.Height = 300;
  f.screenSettingsNote.style.fontPt = 8;
}
}  // namespace

// tab must be 0 to 3, as it is not checked; tab 1 when chosen gives "bj/tab_shezhi1.jpg".
std::string TabPicture(int tab, bool chosen) {
  return std::string("bj/tab_") + kTabNames[tab] + (chosen ? "1" : "0") + ".jpg";
}

void ChromeForm::Init(FormRegistry& r) {
  InitWindowStrip(r, *this);
  InitTabBar(r, *this, 0, nullptr);
  InitSidePanels(r, *this);
  InitScreenSettings(r, *this);
}
