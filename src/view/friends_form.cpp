#include "view/friends_form.h"

#include "core/utf8_prefix.h"

#include <vector>

namespace {
constexpr std::uint32_t kFrameGrey = 0xC0C0C0;
constexpr std::uint32_t kYellow = 0xFFFF00;
constexpr std::uint32_t kStatusBlue = 0x000080;
// With the menu's pages: in front of the side panels, behind the pause sign.
constexpr int kPanelZOrder = 1600;
constexpr double kRowHeight = 285;
constexpr ButtonLook kButtonLook{360, 9};

void AddRow(FormRegistry& r, Control& caption, const char* captionName, Control& box, const char* boxName,
            Control& frame, double top, const char* text, double boxWidth) {
  r.Add(caption, ControlKind::Label, captionName, &frame).Place(240, top + 30, 1200, kRowHeight);
  caption.Caption = text;
  r.Add(box, ControlKind::TextBox, boxName, &frame).Place(1440, top, boxWidth, kRowHeight);
}

void StyleSeatName(Control& name) {
  name.style.fontPt = 10.5;
  name.style.bold = true;
  name.style.face = FontFace::Hei;
  name.style.color = kYellow;
  name.Visible = false;
}
}  // namespace

void FriendsForm::Init(FormRegistry& r) {
  // Under the switch of the computer seats' strength, in its look.
  r.Add(friendsButton, ControlKind::Button, "friendsButton").Place(30, 2760, 1170, 360);
  friendsButton.Caption = "好友对局";
  friendsButton.ToolTip = "在游戏服务器上和好友同桌";
  friendsButton.style.fontPt = 8;

  r.Add(friendsFrame, ControlKind::Frame, "friendsFrame").Place(3000, 2280, 6000, 3240);
  friendsFrame.Caption = "好友对局";
  friendsFrame.Visible = false;
  friendsFrame.ZOrder = kPanelZOrder;
  friendsFrame.style.background = kFrameGrey;
  friendsFrame.style.bold = true;
  friendsFrame.style.face = FontFace::Hei;
  AddRow(r, friendsNameCaption, "friendsNameCaption", friendsNameBox, "friendsNameBox", friendsFrame, 360, "名字:", 2400);
  AddRow(r, friendsCodeCaption, "friendsCodeCaption", friendsCodeBox, "friendsCodeBox", friendsFrame, 780, "桌号:", 1500);
  AddRow(r, friendsWaitCaption, "friendsWaitCaption", friendsWaitBox, "friendsWaitBox", friendsFrame, 1200,
         "思考秒数:", 900);
  friendsWaitBox.Caption = "20";
  r.Add(friendsStatus, ControlKind::Label, "friendsStatus", &friendsFrame).Place(240, 1620, 5520, 840);
  friendsStatus.style.color = kStatusBlue;
  friendsStatus.Caption = "开新桌后把桌号告诉好友；好友填桌号加入。空位由电脑坐。";

  const double buttonTop = 2640;
  r.AddButton(kButtonLook, friendsCreateButton, "friendsCreateButton", &friendsFrame, 240, buttonTop, 1020, "开新桌");
  r.AddButton(kButtonLook, friendsJoinButton, "friendsJoinButton", &friendsFrame, 1380, buttonTop, 1020, "加入");
  r.AddButton(kButtonLook, friendsStartButton, "friendsStartButton", &friendsFrame, 2520, buttonTop, 1020, "开始");
  r.AddButton(kButtonLook, friendsLeaveButton, "friendsLeaveButton", &friendsFrame, 3660, buttonTop, 1020, "离开");
  r.AddButton(kButtonLook, friendsCloseButton, "friendsCloseButton", &friendsFrame, 4800, buttonTop, 960, "关闭");
  friendsStartButton.Enabled = false;
  friendsLeaveButton.Enabled = false;

  // By each seat's score, clear of the melds, the walls, the hands and the dealer's mark: the
  // player's left of its score, the top seat's under it, a side seat's two lines under its column.
  // Each holds the longest name in the widest characters at every zoom.
  r.AddArray(seatNames, ControlKind::Label, "seatNames");
  constexpr double kLine = 330;
  static constexpr double kPlaces[4][4] = {
      {2700, 6435, 1800, kLine}, {10920, 6195, 1110, 2 * kLine}, {7665, 1230, 1800, kLine}, {0, 6195, 1110, 2 * kLine}};
  for (std::size_t seat = 0; seat < 4; ++seat) {
    seatNames[seat].Place(kPlaces[seat][0], kPlaces[seat][1], kPlaces[seat][2], kPlaces[seat][3]);
    StyleSeatName(seatNames[seat]);
  }
  // Right of the player's score, above the melds.
  r.Add(answerCountdown, ControlKind::Label, "answerCountdown").Place(8100, 6435, 2400, kRowHeight);
  StyleSeatName(answerCountdown);
  r.AddTimer(answerCountdownTimer, "answerCountdownTimer", 250, false);
}

std::string SeatNameCaption(int seat, std::string_view name) {
  std::vector<std::string_view> characters;
  for (std::string_view rest = Utf8Characters(name, kLongestSeatName); !rest.empty();) {
    characters.push_back(Utf8Characters(rest, 1));
    rest.remove_prefix(characters.back().size());
  }
  // A side seat's column is narrow: a long name goes on two lines of at most half the characters.
  const bool side = seat == 1 || seat == 3;
  const std::size_t firstLine = side && characters.size() > kLongestSeatName / 2 ? (characters.size() + 1) / 2 : characters.size();
  std::string caption;
  for (std::size_t k = 0; k < characters.size(); ++k) {
    if (k == firstLine) caption += '\n';
    caption += characters[k];
  }
  return caption;
}
