/*
 * Builds the window's furniture: the background, the title strip, three window buttons, the tab
 * bars, three side panels and the screen settings box. Init registers a parent before its children
 * and hooks up the handlers as it goes. The same four tabs are made four times, once on the window
 * and once on each side panel, because a shown panel lies over the window's own bar. The panels
 * start hidden, and ChooseTab, reached through the tab clicks, brings them up.
 */
#include "view/chrome_form.h"

#include "game/chrome.h"

namespace {
constexpr double kTabWidth = 1200;
constexpr double kTabHeight = 405;

// Adds one bar of four tabs: bar 0 on the window, bars 1 to 3 on the side panels. Each array holds
// the same tab across the bars, so tableTabs[2] is the table tab on sidePanels[1].
void InitTabBar(FormRegistry& r, ChromeForm& f, int bar, Control* parent) {
  // Tops on a panel count from the panel, which itself stands at 460: its second tab, at 450,
  // shows at 910, close to the window's own at 875.
  static constexpr double kWindowTops[] = {425, 875, 1325, 1770};
  static constexpr double kPanelTops[] = {0, 450, 900, 1360};
  Control* tabs[] = {&f.tableTabs[bar], &f.settingsTabs[bar], &f.linkMatchTabs[bar], &f.puzzleTabs[bar]};
  static const char* kNames[] = {"tableTabs", "settingsTabs", "linkMatchTabs", "puzzleTabs"};
  static const char* kToolTips[] = {"牌桌", "设置与会员", "连连看", "拼图"};
  for (int t = 0; t < 4; ++t) {
    Control& tab = r.Add(*tabs[t], ControlKind::Image, kNames[t], parent, bar);
    tab.Place(0, bar == 0 ? kWindowTops[t] : kPanelTops[t], kTabWidth, kTabHeight);
    // The table tab starts lit on every bar, in keeping with the hidden panels; ChooseTab repaints
    // them later.
    tab.Picture = TabPicture(t, t == 0);
    tab.ZOrder = 100;
    tab.onClick = TabClick[t];
    tab.ToolTip = kToolTips[t];
  }
}

// Returns the label so that a caller can style it in the same statement; the height is fixed at
// 255 and has to be changed afterwards where that is too low.
Control& AddLabel(FormRegistry& r, Control& c, const char* name, Control* parent, double left, double top,
                  double width, const char* text) {
  r.Add(c, ControlKind::Label, name, parent).Place(left, top, width, 255);
  c.Caption = text;
  return c;
}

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
}  // namespace

void ChromeForm::Init(FormRegistry& r) {
  r.Add(windowControl, ControlKind::Picture, "windowControl").Place(0, 0, 12030, 9015);
  windowControl.Picture = "bj/bj01.jpg";
  // ApplyOpacity later writes the opacity here; the start value agrees with opacityBox and
  // opacityBar below.
  windowControl.Value = 255;
  r.Add(titleStrip, ControlKind::Image, "titleStrip").Place(0, 0, 12030, 420);
  titleStrip.Picture = "bj/title.jpg";
  titleStrip.onMouseDown = OnTitleMouseDown;
  struct WindowButton {
    Control* button;
    const char* name;
    double left, width, height;
    const char* picture;
    const char* toolTip;
  };
  // The order must follow WindowButtonClick and OnWindowButtonMouseMove, which the loop reads with
  // the same index.
  const WindowButton buttons[] = {
      {&minimizeButton, "minimizeButton", 10920, 375, 333, "bj/xiaohua0.jpg", "最小化（暂停牌局）"},
      {&skinButton, "skinButton", 11280, 360, 375, "bj/huanhu0.jpg", "换一种桌面"},
      {&closeButton, "closeButton", 11640, 360, 375, "bj/guanbi0.jpg", "保存积分并退出 (Ctrl+Q)"}};
  for (int i = 0; i < 3; ++i) {
    const WindowButton& b = buttons[i];
    r.Add(*b.button, ControlKind::Picture, b.name).Place(b.left, 24, b.width, b.height);
    b.button->Picture = b.picture;
    b.button->ZOrder = 10;
    b.button->onClick = WindowButtonClick[i];
    b.button->onMouseMove = OnWindowButtonMouseMove[i];
    b.button->ToolTip = b.toolTip;
  }
  InitTabBar(r, *this, 0, nullptr);

  // The third panel gets its picture from ChooseTab when the puzzle tab is first chosen.
  static const char* kPanelPictures[] = {"bj/panel0.jpg", "bj/panel1.jpg", ""};
  for (int k = 0; k < 3; ++k) {
    Control& panel = r.Add(sidePanels[k], ControlKind::Picture, "sidePanels", nullptr, k);
    panel.Place(0, 460, k == 2 ? 14220 : 12060, k == 2 ? 9420 : 9060);
    panel.Visible = false;
    panel.Picture = kPanelPictures[k];
    panel.ZOrder = 1000;
    InitTabBar(r, *this, k + 1, &panel);
  }

  r.Add(screenSettingsFrame, ControlKind::Frame, "screenSettingsFrame", &sidePanels[0]).Place(1320, 60, 4335, 2100);
  screenSettingsFrame.Caption = "屏幕设置";
  AddLabel(r, opacityCaption, "opacityCaption", &screenSettingsFrame, 60, 255, 960, "透明度设置:").style.fontPt = 8;
  r.Add(opacityBox, ControlKind::TextBox, "opacityBox", &screenSettingsFrame).Place(1020, 225, 495, 285);
  opacityBox.Caption = "255";
  // The lower end of 50 is also the least value ApplySavedOpacity accepts, so a restored opacity
  // fits on the bar.
  InitScrollBar(r, opacityBar, "opacityBar", &screenSettingsFrame, 240, 50, 255, 255, 10);
  opacityBar.onChange = OnOpacityChanged;
  AddLabel(r, speedCaption, "speedCaption", &screenSettingsFrame, 60, 615, 960, "出牌的速度:").style.fontPt = 8;
  AddLabel(r, speedValue, "speedValue", &screenSettingsFrame, 1080, 600, 420, "12");
  // The value is the pause between moves, so the bar runs from the longest at the left to the
  // shortest at the right, with its two ends named: right is faster, as a player expects.
  AddLabel(r, speedSlowEnd, "speedSlowEnd", &screenSettingsFrame, 1500, 600, 420, "慢").style.centered = true;
  speedSlowEnd.style.fontPt = 8;
  // Min is 30 and Max is 4, so code that reads this bar must not assume Min < Max. The second
  // Place replaces the standard position to leave room for the end labels, and the start value 12
  // must match the text given to speedValue.
  InitScrollBar(r, speedBar, "speedBar", &screenSettingsFrame, 600, 30, 4, 12, 6).Place(1920, 600, 1875, 255);
  speedBar.onChange = OnSpeedChanged;
  AddLabel(r, speedFastEnd, "speedFastEnd", &screenSettingsFrame, 3795, 600, 420, "快").style.centered = true;
  speedFastEnd.style.fontPt = 8;
  AddLabel(r, screenSettingsNote, "screenSettingsNote", &screenSettingsFrame, 120, 960, 4100,
           "电脑速度不快的情况下，设置为255后重新运行游戏");
  screenSettingsNote.Height = 300;
  screenSettingsNote.style.fontPt = 8;
}
