#pragma once
#include <string>

#include "view/control.h"
#include "view/form_registry.h"

// Window furniture: the background, the title strip with its three buttons, the four tab bars,
// the three side panels and the screen-settings frame.
struct ChromeForm {
  Control windowControl;  // the window itself: Picture is the background, Value the opacity
  bool Layered = false;   // once the opacity has been set the window stays layered
  bool Topmost = false;
  Control titleStrip;  // drag handle
  Control minimizeButton;
  Control skinButton;
  Control closeButton;
  // Tab bars: index 0 on the table view, index k on side panel k - 1.
  ControlArray<4> tableTabs;
  ControlArray<4> settingsTabs;
  ControlArray<4> linkMatchTabs;
  ControlArray<4> puzzleTabs;
  ControlArray<3> sidePanels;   // settings, link-match, puzzle
  Control screenSettingsFrame;  // "屏幕设置"
  Control opacityCaption;       // "透明度设置:"
  Control opacityBox;
  Control opacityBar;    // 50..255
  Control speedCaption;  // "出牌的速度:"
  Control speedValue;
  Control speedSlowEnd;  // "慢" at the bar's left end
  Control speedBar;      // the pause, 30 at the left down to 4 at the right
  Control speedFastEnd;  // "快" at its right end
  Control screenSettingsNote;

  void Init(FormRegistry& r);
};

// The picture of tab button `tab` (0 table .. 3 puzzle), lit when chosen.
std::string TabPicture(int tab, bool chosen);
