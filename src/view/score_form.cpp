#include "view/score_form.h"

namespace {
constexpr std::uint32_t kBlue = 0x0000FF;
constexpr std::uint32_t kRed = 0xFF0000;
// Inks that stand out on the grey of the settlement and on every skin: the board's labels stand on
// the felt or its dark edge, where plain blue and red all but vanished on the blue and red skins.
constexpr std::uint32_t kDarkRed = 0xA00000;
constexpr std::uint32_t kOwnBoardInk = 0xFFE1E1;
constexpr std::uint32_t kSeatBoardInk = 0x8CBEFF;
constexpr std::uint32_t kFrameGrey = 0xC0C0C0;
constexpr std::uint32_t kOfferGold = 0xFFD23C;
// The player's own board labels stand on the felt between the discards and the wall: at their
// design height (8640) the hand row, which plays at 8000, would cover them.
constexpr double kOwnBoardTop = 6435;
// The side seats' labels stand in a column under the portrait, the top seat's right of it.
constexpr double kSideBoardTop = 4920;
constexpr double kRightBoardLeft = 11055;
constexpr double kLeftBoardLeft = 75;
constexpr double kSideBoardWidth = 975;
constexpr double kTopBoardLeft = 7665;
constexpr double kLabelHeight = 255;
// A board label holds a whole line of the bold CJK face.
constexpr double kBoardLabelHeight = 315;

void ScoreStyle(Control& c, std::uint32_t color) {
  c.style.fontPt = 10.5;
  c.style.bold = true;
  c.style.face = FontFace::Hei;
  c.style.color = color;
}

Control& AddLabel(FormRegistry& r, Control& c, const char* name, Control* parent, int index, double left, double top,
                  double width, const char* text) {
  r.Add(c, ControlKind::Label, name, parent, index).Place(left, top, width, kLabelHeight);
  c.Caption = text;
  return c;
}

void AddLine(FormRegistry& r, Control& c, const char* name, Control* parent, int index, double x1, double y1, double x2,
             double y2) {
  r.Add(c, ControlKind::Line, name, parent, index);
  c.X1 = x1;
  c.Y1 = y1;
  c.X2 = x2;
  c.Y2 = y2;
}

void AddBar(FormRegistry& r, Control& c, const char* name, double left, double top, double width, double height) {
  r.Add(c, ControlKind::Picture, name).Place(left, top, width, height);
  c.style.background = kRed;
  c.Visible = false;
}
}  // namespace

void ScoreForm::Init(FormRegistry& r) {
  // Over the whole grid of discards, whose first and fifth rows would otherwise show round it.
  r.Add(settlementFrame, ControlKind::Frame, "settlementFrame").Place(2760, 2985, 6255, 3435);
  settlementFrame.Visible = false;
  settlementFrame.style.background = kFrameGrey;

  // Each row's text stands between its lines with a few pixels to spare at every zoom: the CJK
  // face's line is a good deal taller than its size.
  constexpr double kRowPitch = 420;
  constexpr double kFirstRowLine = 525;
  constexpr double kTextGap = 45;
  constexpr double kTextHeight = kRowPitch - 2 * kTextGap;
  constexpr double kLastRowLine = kFirstRowLine + 4 * kRowPitch;
  static constexpr double kColumnLines[] = {810, 1800, 2790, 3780};
  constexpr double kRightEdge = 6120;
  const auto rowTop = [](int seat) { return kFirstRowLine + kRowPitch * seat + kTextGap; };
  // Left edge and width of a cell's text between its column's lines.
  const auto cellLeft = [](int column) { return kColumnLines[column] + 2 * kTextGap; };
  const auto cellWidth = [](int column) {
    return (column < 3 ? kColumnLines[column + 1] : kRightEdge) - kColumnLines[column] - 3 * kTextGap;
  };

  static const char* kSeats[] = {"己方", "南方", "西方", "北方"};
  static const char* kHeaders[] = {"本局得分", "  总 分", "新局积分", "备   注"};
  for (int i = 0; i < 4; ++i) {
    AddLabel(r, seatTitles[static_cast<std::size_t>(i)], "seatTitles", &settlementFrame, i, 2 * kTextGap, rowTop(i),
             kColumnLines[0] - 3 * kTextGap, kSeats[i])
        .Height = kTextHeight;
    AddLabel(r, columnHeaders[static_cast<std::size_t>(i)], "columnHeaders", &settlementFrame, i, kColumnLines[i] + kTextGap,
             kFirstRowLine - kTextGap - kTextHeight, cellWidth(i) + kTextGap, kHeaders[i])
        .Height = kTextHeight;
  }

  static const char* kInitial[] = {" 0", "8000", "0", ""};
  for (int column = 0; column < 4; ++column) {
    for (int seat = 0; seat < 4; ++seat) {
      const int i = 4 * column + seat;
      Control& label = AddLabel(r, scoreCells[static_cast<std::size_t>(i)], "scoreCells", &settlementFrame, i,
                                cellLeft(column), rowTop(seat), cellWidth(column), kInitial[column]);
      label.Height = kTextHeight;
      ScoreStyle(label, seat == 0 ? kBlue : kDarkRed);
    }
  }

  for (int row = 0; row < 5; ++row) {
    const double y = kFirstRowLine + kRowPitch * row;
    AddLine(r, gridLines[static_cast<std::size_t>(row)], "gridLines", &settlementFrame, row, 120, y, kRightEdge, y);
  }
  for (int column = 0; column < 4; ++column) {
    AddLine(r, gridLines[static_cast<std::size_t>(5 + column)], "gridLines", &settlementFrame, 5 + column,
            kColumnLines[column], 120, kColumnLines[column], kLastRowLine);
  }
  AddLine(r, heavyLine, "heavyLine", &settlementFrame, -1, 0, 60, 6255, 60);
  heavyLine.style.lineWidth = 3;

  constexpr double kWinTop = kLastRowLine + 75;
  r.Add(winTileImage, ControlKind::Image, "winTileImage", &settlementFrame).Place(120, kWinTop, 735, 975);
  winTileImage.Visible = false;
  r.AddArray(winnerRowTiles, ControlKind::Image, "winnerRowTiles", &settlementFrame);
  for (int k = 0; k < 14; ++k) {
    Control& slot = winnerRowTiles[static_cast<std::size_t>(k)];
    slot.Place(960 + 360 * k, kWinTop + 975 - 525, 360, 525);
    slot.Visible = false;
  }

  Control* results[] = {&ownHandResult, &rightHandResult, &topHandResult, &leftHandResult};
  static const char* kResultNames[] = {"ownHandResult", "rightHandResult", "topHandResult", "leftHandResult"};
  for (int seat = 0; seat < 4; ++seat) {
    r.Add(*results[seat], ControlKind::TextBox, kResultNames[seat]).Place(0, 0, 495, 285);
    results[seat]->Visible = false;
    results[seat]->Caption = "0";
  }

  struct BoardLabel {
    int index;
    double left, top, width;
    const char* text;
  };
  constexpr double kRow = kBoardLabelHeight;
  static constexpr BoardLabel kBoard[] = {
      {1, 4560, kOwnBoardTop, 1215, "本局： 0"},
      {0, 6000, kOwnBoardTop, 1575, "总分："},
      {9, kRightBoardLeft, kSideBoardTop, kSideBoardWidth, "本局："},
      {7, kRightBoardLeft, kSideBoardTop + kRow, kSideBoardWidth, " 0"},
      {8, kRightBoardLeft, kSideBoardTop + 2 * kRow, kSideBoardWidth, "总分："},
      {6, kRightBoardLeft, kSideBoardTop + 3 * kRow, kSideBoardWidth, ""},
      {10, kTopBoardLeft, 600, 1215, "本局： 0"},
      {11, kTopBoardLeft, 600 + kRow, 1575, "总分："},
      {2, kLeftBoardLeft, kSideBoardTop, kSideBoardWidth, "本局："},
      {4, kLeftBoardLeft, kSideBoardTop + kRow, kSideBoardWidth, " 0"},
      {3, kLeftBoardLeft, kSideBoardTop + 2 * kRow, kSideBoardWidth, "总分："},
      {5, kLeftBoardLeft, kSideBoardTop + 3 * kRow, kSideBoardWidth, ""}};
  for (const BoardLabel& b : kBoard) {
    Control& label = AddLabel(r, scoreBoardLabels[static_cast<std::size_t>(b.index)], "scoreBoardLabels", nullptr,
                              b.index, b.left, b.top, b.width, b.text);
    label.Height = kBoardLabelHeight;
    ScoreStyle(label, b.index <= 1 ? kOwnBoardInk : kSeatBoardInk);
  }

  AddBar(r, drawMarkerLeft, "drawMarkerLeft", 555, 7297, 45, 1140);
  AddBar(r, drawMarkerRight, "drawMarkerRight", 1260, 7297, 45, 1140);
  AddBar(r, drawMarkerTop, "drawMarkerTop", 550, 7266, 750, 45);
  AddBar(r, drawMarkerBottom, "drawMarkerBottom", 550, 8369, 750, 45);
  r.AddArray(offerFrameBars, ControlKind::Picture, "offerFrameBars");
  for (Control& bar : offerFrameBars) {
    bar.style.background = kOfferGold;
    bar.Visible = false;
    bar.ZOrder = 1;
  }

  r.AddTimer(scoreBoardTimer, "scoreBoardTimer", 100, true);
}
