#pragma once
#include "view/control.h"
#include "view/form_registry.h"

// Window furniture: the background, the title strip with its three buttons, the four tab bars,
// the three side panels and the screen-settings frame.
struct ChromeForm {
  Control Form1;  // the window itself: Picture is the background, Value the opacity
  bool Layered = false;  // once the opacity has been set the window stays layered
  bool Topmost = false;
  Control Image1;    // title strip, drag handle
  Control Picture1;  // minimise
  Control Picture2;  // skin
  Control Picture3;  // close
  // Tab bars: index 0 on the table view, index k on side panel k - 1.
  ControlArray<4> Image18;  // table tab
  ControlArray<4> Image19;  // settings tab
  ControlArray<4> Image20;  // link-match tab
  ControlArray<4> Image24;  // puzzle tab
  ControlArray<3> Picture12;  // side panels: settings, link-match, puzzle
  Control Frame2;    // "屏幕设置"
  Control Label39;   // "透明度设置:"
  Control Text23;    // opacity box
  Control HScroll1;  // opacity 50..255
  Control Label42;   // "出牌的速度:"
  Control Label40;   // speed value
  Control HScroll2;  // speed 4..30
  Control Label43;   // hint line

  void Init(FormRegistry& r);
};
