/*
 * Builds the link game's panel: 108 tile pictures, the start button, a row of labels, seven lines
 * and a timer. Init registers each control with the form registry and hooks the click and timer
 * handlers, which carry the game on from there. Tiles and lines start hidden, so nothing of the
 * board shows until other code makes them visible.
 */
#include "sidegames/link_form.h"

#include "sidegames/link_game.h"
#include "sidegames/link_geometry.h"
#include "sidegames/link_state.h"

namespace {
constexpr std::uint32_t kRed = 0xFF0000;
constexpr std::uint32_t kDarkBlue = 0x000080;
constexpr double kTileWidth = 660;
constexpr double kTileHeight = 990;
constexpr double kLabelTop = 7680;
constexpr double kLabelHeight = 285;

// Labels share one top and height, so callers give only left and width. The first three abut: 1560
// + 2040 = 3600, where Label67 begins, and 3600 + 1800 = 5400, where Label68 begins.
void AddLabel(FormRegistry& r, Control& c, const char* name, Control& panel, double left, double width,
              std::uint32_t color, const char* text) {
  r.Add(c, ControlKind::Label, name, &panel).Place(left, kLabelTop, width, kLabelHeight);
  c.Caption = text;
  c.style.fontPt = 10.5;
  c.style.bold = true;
  c.style.face = FontFace::Song;
  c.style.color = color;
}

// A line gets no position here; it must be placed before it is made visible.
void AddLine(FormRegistry& r, Control& c, const char* name, Control& panel, std::uint32_t color, int width) {
  r.Add(c, ControlKind::Line, name, &panel);
  c.style.color = color;
  c.style.lineWidth = width;
  c.Visible = false;
  c.ZOrder = 10;  // over the tiles
}
}  // namespace

void LinkForm::Init(FormRegistry& r, Control& panel) {
  r.AddArray(Image65, ControlKind::Image, "Image65", &panel);
  for (int i = 0; i < kLinkTiles; ++i) {
    Control& tile = Image65[static_cast<std::size_t>(i)];
    // Picture i stands for board tile i, so a click's index can serve as a tile index. Picture 20,
    // for example, lies at column 2, row 1.
    const LinkCell cell = LinkCellOf(i);
    const LinkPoint corner = LinkCellCorner(cell.column, cell.row);
    tile.Place(corner.x, corner.y, kTileWidth, kTileHeight);
    tile.Visible = false;
    tile.onClick = Image65_Click;
  }
  r.Add(Command66, ControlKind::Button, "Command66", &panel).Place(9720, 7560, 1455, 375);
  Command66.Picture = "bj/btn_start.jpg";
  Command66.onClick = Command66_Click;

  AddLabel(r, Label66, "Label66", panel, 1560, 2040, kRed, kLinkChooseTile);
  AddLabel(r, Label67, "Label67", panel, 3600, 1800, kRed, "已清除： 0");
  AddLabel(r, Label68, "Label68", panel, 5400, 840, kRed, "倒计时：");
  AddLabel(r, Label69, "Label69", panel, 6120, 960, kRed, " 240");
  AddLabel(r, Label70, "Label70", panel, 7200, 2520, kDarkBlue, "你的得分是：300分");

  AddLine(r, Line61, "Line61", panel, kRed, 2);
  AddLine(r, Line62, "Line62", panel, kRed, 2);
  AddLine(r, Line63, "Line63", panel, kRed, 2);
  AddLine(r, Line64, "Line64", panel, kRed, 2);
  AddLine(r, Line65, "Line65", panel, kDarkBlue, 3);
  AddLine(r, Line66, "Line66", panel, kDarkBlue, 3);
  AddLine(r, Line67, "Line67", panel, kDarkBlue, 3);
  r.AddTimer(Timer60, "Timer60", 1000, false, Timer60_Timer);
}
