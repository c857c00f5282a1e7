/*
 * Lays out the link game's panel: the grid of tiles, two rows of labels and buttons under it, the
 * lines that mark a selection and a path, and two timers. Init registers each control under the
 * panel, places it and connects the clicks and ticks to the game's handlers. Nothing is played
 * here; the controls only get their starting state.
 */
#include "view/link_form.h"

#include "game/link_game.h"
#include "sidegames/link_geometry.h"
#include "sidegames/link_state.h"

namespace {
constexpr std::uint32_t kRed = 0xFF0000;
constexpr std::uint32_t kDarkBlue = 0x000080;
constexpr std::uint32_t kCream = 0xF5E6C8;
constexpr double kTileWidth = 660;
constexpr double kTileHeight = 990;
constexpr double kLabelTop = 7680;
constexpr double kLabelHeight = 285;
constexpr double kSecondRowTop = 8040;

Control& AddLabel(FormRegistry& r, Control& c, const char* name, Control& panel, double left, double width,
                  std::uint32_t color, const char* text) {
  // Labels start in the first row. The control is returned so that a caller can move it to the
  // second row by setting Top.
  r.Add(c, ControlKind::Label, name, &panel).Place(left, kLabelTop, width, kLabelHeight);
  c.Caption = text;
  c.style.fontPt = 10.5;
  c.style.bold = true;
  c.style.face = FontFace::Song;
  c.style.color = color;
  return c;
}

void AddLine(FormRegistry& r, Control& c, const char* name, Control& panel, std::uint32_t color, int width) {
  r.Add(c, ControlKind::Line, name, &panel);
  c.style.color = color;
  c.style.lineWidth = width;
  // A line has no place yet, so it starts hidden.
  c.Visible = false;
  c.ZOrder = 10;  // over the tiles
}
}  // namespace

void LinkForm::Init(FormRegistry& r, Control& panel) {
  r.AddArray(linkTileImages, ControlKind::Image, "linkTileImages", &panel);
  for (int i = 0; i < kLinkTiles; ++i) {
    Control& tile = linkTileImages[static_cast<std::size_t>(i)];
    // The cell follows from the index alone, so a tile's place in the array decides its place on
    // the board.
    const LinkCell cell = LinkCellOf(i);
    const LinkPoint corner = LinkCellCorner(cell.column, cell.row);
    tile.Place(corner.x, corner.y, kTileWidth, kTileHeight);
    tile.Visible = false;
    tile.onClick = OnLinkTileClicked;
  }
  r.Add(linkStartButton, ControlKind::Button, "linkStartButton", &panel).Place(9720, 7560, 1455, 375);
  linkStartButton.Picture = "bj/btn_start.jpg";
  linkStartButton.onClick = OnLinkStartButtonClicked;

  AddLabel(r, linkHintLine, "linkHintLine", panel, 1560, 2040, kRed, kLinkChooseTile);
  AddLabel(r, linkClearedLabel, "linkClearedLabel", panel, 3600, 1800, kRed, "已清除： 0");
  AddLabel(r, linkCountdownCaption, "linkCountdownCaption", panel, 5400, 840, kRed, "倒计时：");
  AddLabel(r, linkCountdown, "linkCountdown", panel, 6120, 960, kRed, " 240");
  // This label ends at 7200 + 2520 = 9720, where the column of buttons begins; a wider one would
  // run under the start button.
  AddLabel(r, linkScoreLabel, "linkScoreLabel", panel, 7200, 2520, kDarkBlue, "你的得分是：300分");
  // A second row under the first: the word on the last move, the best board so far, the hint.
  // Below the first row's light box, on the felt: a light ink.
  AddLabel(r, linkMessage, "linkMessage", panel, 1560, 5040, kCream, "").Top = kSecondRowTop;
  // It begins where the message label ends, at 1560 + 5040 = 6600.
  AddLabel(r, linkBestLabel, "linkBestLabel", panel, 6600, 3000, kCream, "").Top = kSecondRowTop;
  // The button is 375 high against a label's 285. Raised by 60 it spans 7980 to 8355 around the
  // labels' 8040 to 8325, and so looks level with them.
  r.Add(linkHintButton, ControlKind::Button, "linkHintButton", &panel).Place(9720, kSecondRowTop - 60, 1455, 375);
  linkHintButton.Caption = "提示 (H)";
  linkHintButton.ToolTip = "显示一对能连上的牌，倒计时扣10秒";
  linkHintButton.onClick = OnLinkHintClicked;

  // Four separate lines make the frame round a selected tile, one for each side.
  AddLine(r, linkSelectionTop, "linkSelectionTop", panel, kRed, 2);
  AddLine(r, linkSelectionLeft, "linkSelectionLeft", panel, kRed, 2);
  AddLine(r, linkSelectionBottom, "linkSelectionBottom", panel, kRed, 2);
  AddLine(r, linkSelectionRight, "linkSelectionRight", panel, kRed, 2);
  // Three legs are enough for a path with at most two turns.
  AddLine(r, linkPathLastLeg, "linkPathLastLeg", panel, kDarkBlue, 3);
  AddLine(r, linkPathFirstLeg, "linkPathFirstLeg", panel, kDarkBlue, 3);
  AddLine(r, linkPathMiddleLeg, "linkPathMiddleLeg", panel, kDarkBlue, 3);
  // The countdown ticks once a second, in step with the seconds it shows.
  r.AddTimer(linkCountdownTimer, "linkCountdownTimer", 1000, false, OnLinkCountdownTick);
  r.AddTimer(linkPathTimer, "linkPathTimer", kLinkPathMs, false, OnLinkPathTick);
}
