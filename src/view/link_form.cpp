/*
 * Lays out the link-match panel: the board of tile pictures, two rows of labels, two buttons and
 * the red and blue lines drawn over the tiles. Labels and lines are listed in tables of member
 * pointers, which Init walks, registering the controls as children of the given panel. Tiles and
 * lines start hidden and the timers stopped, so the game has to show and start them.
 */
#include "view/link_form.h"

#include "view/link_geometry.h"

namespace {
constexpr std::uint32_t kRed = 0xFF0000;
constexpr std::uint32_t kDarkBlue = 0x000080;
constexpr std::uint32_t kCream = 0xF5E6C8;
// Slightly larger than the cell step of 585 by 960, so neighbouring pictures overlap by 75 twips
// across and 30 down.
constexpr double kTileWidth = 660;
constexpr double kTileHeight = 990;
constexpr double kLabelTop = 7680;
constexpr double kLabelHeight = 285;
constexpr double kSecondRowTop = 8040;

struct LabelSpec {
  // A member pointer lets the table be a compile-time constant; AddLabel joins it to the actual
  // LinkForm.
  Control LinkForm::*label;
  const char* name;
  double left, top, width;
  std::uint32_t color;
  const char* text;
};
// A second row under the first: the word on the last move, the best board so far, the hint.
// Below the first row's light box, on the felt: a light ink.
constexpr LabelSpec kLabels[] = {
    {&LinkForm::linkHintLine, "linkHintLine", 1560, kLabelTop, 2040, kRed, kLinkChooseTile},
    {&LinkForm::linkClearedLabel, "linkClearedLabel", 3600, kLabelTop, 1800, kRed, "已清除： 0"},
    {&LinkForm::linkCountdownCaption, "linkCountdownCaption", 5400, kLabelTop, 840, kRed, "倒计时："},
    {&LinkForm::linkCountdown, "linkCountdown", 6120, kLabelTop, 960, kRed, " 240"},
    {&LinkForm::linkScoreLabel, "linkScoreLabel", 7200, kLabelTop, 2520, kDarkBlue, "你的得分是：300分"},
    {&LinkForm::linkMessage, "linkMessage", 1560, kSecondRowTop, 5040, kCream, ""},
    {&LinkForm::linkBestLabel, "linkBestLabel", 6600, kSecondRowTop, 3000, kCream, ""}};

struct LineSpec {
  Control LinkForm::*line;
  const char* name;
  std::uint32_t color;
  int width;
};
constexpr LineSpec kLines[] = {{&LinkForm::linkSelectionTop, "linkSelectionTop", kRed, 2},
                               {&LinkForm::linkSelectionLeft, "linkSelectionLeft", kRed, 2},
                               {&LinkForm::linkSelectionBottom, "linkSelectionBottom", kRed, 2},
                               {&LinkForm::linkSelectionRight, "linkSelectionRight", kRed, 2},
                               {&LinkForm::linkPathLastLeg, "linkPathLastLeg", kDarkBlue, 3},
                               {&LinkForm::linkPathFirstLeg, "linkPathFirstLeg", kDarkBlue, 3},
                               {&LinkForm::linkPathMiddleLeg, "linkPathMiddleLeg", kDarkBlue, 3}};

void AddLabel(FormRegistry& r, LinkForm& f, Control& panel, const LabelSpec& s) {
  Control& c = r.Add(f.*s.label, ControlKind::Label, s.name, &panel);
  c.Place(s.left, s.top, s.width, kLabelHeight);
  c.Caption = s.text;
  c.style.fontPt = 10.5;
  c.style.bold = true;
  c.style.face = FontFace::Song;
  c.style.color = s.color;
}

// Gives the line no position, so it must be placed before it is made visible.
void AddLine(FormRegistry& r, LinkForm& f, Control& panel, const LineSpec& s) {
  Control& c = r.Add(f.*s.line, ControlKind::Line, s.name, &panel);
  c.style.color = s.color;
  c.style.lineWidth = s.width;
  c.Visible = false;
  c.ZOrder = 10;  // over the tiles
}

// Both buttons share the left edge 9720, exactly where the score label ends (7200 + 2520). The
// caller sets the picture or caption on the returned control.
Control& AddButton(FormRegistry& r, Control& c, const char* name, Control& panel, double top) {
  r.Add(c, ControlKind::Button, name, &panel).Place(9720, top, 1455, 375);
  return c;
}
}  // namespace

void LinkForm::Init(FormRegistry& r, Control& panel) {
  r.AddArray(linkTileImages, ControlKind::Image, "linkTileImages", &panel);
  for (int i = 0; i < static_cast<int>(linkTileImages.size()); ++i) {
    Control& tile = linkTileImages[static_cast<std::size_t>(i)];
    // Tiles run row by row: tile 25 is column 7, row 1, so its corner is 1305 + 585 * 7 = 5400
    // across and 480 + 960 = 1440 down.
    const LinkPoint corner = LinkCellCorner(i % kBoardColumns, i / kBoardColumns);
    tile.Place(corner.x, corner.y, kTileWidth, kTileHeight);
    tile.Visible = false;
  }
  // Having a picture, this button vanishes while disabled (ShownOnScreen); the hint button gets
  // only a caption here.
  AddButton(r, linkStartButton, "linkStartButton", panel, 7560).Picture = "bj/btn_start.jpg";

  for (const LabelSpec& label : kLabels) AddLabel(r, *this, panel, label);
  // The top of 7980 leaves 45 twips under the start button, which ends at 7560 + 375 = 7935.
  AddButton(r, linkHintButton, "linkHintButton", panel, kSecondRowTop - 60).Caption = "提示 (H)";
  linkHintButton.ToolTip = "显示一对能连上的牌，倒计时扣10秒";

  for (const LineSpec& line : kLines) AddLine(r, *this, panel, line);
  r.AddTimer(linkCountdownTimer, "linkCountdownTimer", 1000, false);
  r.AddTimer(linkPathTimer, "linkPathTimer", kLinkPathMs, false);
}
