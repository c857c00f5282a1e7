#pragma once
#include <array>
#include <cstdint>
#include <span>
#include <string>

class Game;

enum class ControlKind : std::uint8_t {
  Picture,    // picture box: a picture, may hold other controls
  Image,      // image: a picture, takes clicks
  Label,      // plain text only
  Button,     // picture or text button with an enabled state
  TextBox,    // editable text
  ScrollBar,  // horizontal scroll bar
  Line,       // a straight line from (X1, Y1) to (X2, Y2)
  Frame,      // captioned group, holds other controls
  Browser,    // the embedded web page
};

enum class FontFace : std::uint8_t { Default, Hei, Song };

struct ControlStyle {
  double fontPt = 9;
  bool bold = false;
  std::uint32_t color = 0x000000;       // 0xRRGGBB, text or line colour
  std::uint32_t background = 0xFFFFFFFF;  // 0xFFFFFFFF: transparent
  FontFace face = FontFace::Default;
  int lineWidth = 1;
  bool centered = false;  // labels: text in the middle rather than at the top left
};

using ClickHandler = void (*)(Game&, int index);
// x, y: pointer position inside the control, twips.
using MouseMoveHandler = void (*)(Game&, int index, double x, double y);

// One window control as plain data, in twips. Game code reads and writes the fields; the shell
// renders them and forwards events to the handlers.
struct Control {
  ControlKind kind = ControlKind::Image;
  const char* name = "";
  int index = -1;             // position in its control array, -1 for a single control
  Control* parent = nullptr;  // panel or frame it sits in; positions are relative to it

  double Left = 0, Top = 0, Width = 0, Height = 0;
  double X1 = 0, Y1 = 0, X2 = 0, Y2 = 0;  // lines only
  bool Visible = true;
  bool Enabled = true;
  std::string Picture;  // file relative to the data folder; empty: no picture
  std::string Caption;  // caption, label text, text box text or browser address
  std::string ToolTip;  // shown when the pointer rests on the control
  int ZOrder = 0;       // larger stands in front among siblings
  int Value = 0, Min = 0, Max = 0, SmallChange = 1, LargeChange = 1;  // scroll bars
  ControlStyle style;

  ClickHandler onClick = nullptr;
  MouseMoveHandler onMouseMove = nullptr;
  MouseMoveHandler onMouseDown = nullptr;  // left button pressed
  void (*onChange)(Game&) = nullptr;  // scroll bar moved, text edited

  void Move(double left, double top) { Left = left; Top = top; }
  void Place(double left, double top, double width, double height) {
    Left = left; Top = top; Width = width; Height = height;
  }
};

template <std::size_t N>
using ControlArray = std::array<Control, N>;
using Area = std::span<Control>;

struct Timer {
  const char* name = "";
  bool Enabled = false;
  int Interval = 0;  // ms; 0 keeps an enabled timer silent
  void (*onTick)(Game&) = nullptr;
  // Switches from off to on: a timer switched off and on again between two looks of the
  // platform still starts its interval afresh.
  int starts = 0;

  void Start() {
    if (!Enabled) ++starts;
    Enabled = true;
  }
};
