/*
 * Builds the menu button, the menu frame and the help and about pages, and ties their buttons to
 * the menu handlers. Each frame is registered before the controls that name it as their parent.
 * The frames start hidden, as does the new game's question, which lies over the same area as the
 * item list; the handlers later switch visibility. Child positions are relative to their frame.
 */
#include "view/menu_form.h"

#include "game/menu.h"

namespace {
constexpr std::uint32_t kFrameGrey = 0xC0C0C0;
constexpr std::uint32_t kTitleBrown = 0x3C2212;
constexpr std::uint32_t kTitleGold = 0xFAD88C;
constexpr std::uint32_t kQuestionRed = 0xA00000;
// In front of the side panels and the record, behind the pause sign.
constexpr int kMenuZOrder = 1600;
constexpr double kItemHeight = 360;
constexpr double kItemStep = 420;

constexpr ButtonLook kButtonLook{kItemHeight, 9};

Control& AddPage(FormRegistry& r, Control& frame, const char* name, double left, double top, double width,
                 double height, const char* caption) {
  r.Add(frame, ControlKind::Frame, name).Place(left, top, width, height);
  frame.Caption = caption;
  frame.Visible = false;
  frame.ZOrder = kMenuZOrder;
  frame.style.background = kFrameGrey;
  frame.style.bold = true;
  frame.style.face = FontFace::Hei;
  return frame;
}

Control& AddText(FormRegistry& r, Control& label, const char* name, Control& page, double width, double height) {
  // Texts start 360 down, which leaves room for the frame's caption; the caller may move the label
  // afterwards.
  r.Add(label, ControlKind::Label, name, &page).Place(240, 360, width, height);
  label.style.fontPt = 9;
  return label;
}
}  // namespace

void MenuForm::Init(FormRegistry& r) {
  // Left of the minimise button, in the title strip's colours.
  r.AddButton(kButtonLook, menuButton, "menuButton", nullptr, 10290, 24, 600, "菜单", OnMenuButtonClicked).Height = 333;
  menuButton.ToolTip = "菜单（在牌桌上点右键也可打开）";
  menuButton.ZOrder = 10;
  menuButton.style.background = kTitleBrown;
  menuButton.style.color = kTitleGold;
  menuButton.style.bold = true;

  // The position matches kMenuLeft and kTitleStripHeight in the menu's handlers, which place the
  // frame again at each opening.
  AddPage(r, menuFrame, "menuFrame", 8880, 420, 3120, 1980, "");
  // The four arrays are read by the same index, so an item's control, name, caption and handler
  // must keep the same place in each.
  Control* items[] = {&newGameItem, &helpItem, &aboutItem, &quitItem};
  static const char* kNames[] = {"newGameItem", "helpItem", "aboutItem", "quitItem"};
  static const char* kCaptions[] = {"新游戏 (Ctrl+N)", "规则与按键 (F1)", "关于", "退出 (Ctrl+Q)"};
  static const ClickHandler kHandlers[] = {OnNewGameItemClicked, OnHelpItemClicked, OnAboutItemClicked,
                                           OnQuitItemClicked};
  // Tops run 240, 660, 1080 and 1500; the last button ends at 1860, inside the frame's 1980.
  for (int i = 0; i < 4; ++i) r.AddButton(kButtonLook, *items[i], kNames[i], &menuFrame, 240, 240 + kItemStep * i, 2640, kCaptions[i], kHandlers[i]);
  newGameItem.ToolTip = "四家总分回到 8000，重新开始";
  quitItem.ToolTip = "保存积分并退出";
  // The new game's question takes the list's place until it is answered.
  AddText(r, newGameQuestion, "newGameQuestion", menuFrame, 2640, 960).Caption = "开始新游戏？\n四家总分都回到 8000。";
  // The menu frame has no caption, so the question moves up from 360 to 240 and ends at 1200,
  // clear of the buttons at 1320.
  newGameQuestion.Top = 240;
  newGameQuestion.style.color = kQuestionRed;
  newGameQuestion.style.bold = true;
  r.AddButton(kButtonLook, newGameYesButton, "newGameYesButton", &menuFrame, 240, 1320, 1200, "确定", OnNewGameYesClicked);
  r.AddButton(kButtonLook, newGameNoButton, "newGameNoButton", &menuFrame, 1680, 1320, 1200, "取消", OnNewGameNoClicked);
  for (Control* c : {&newGameQuestion, &newGameYesButton, &newGameNoButton}) c->Visible = false;

  AddPage(r, helpFrame, "helpFrame", 480, 480, 11070, 8400, "规则与按键");
  AddText(r, helpText, "helpText", helpFrame, 10590, 7440).Caption = HelpPageText();
  // The button's right edge is 9630 + 1200 = 10830, 240 short of the frame's 11070; the text above
  // it ends at 7800.
  r.AddButton(kButtonLook, helpCloseButton, "helpCloseButton", &helpFrame, 9630, 7920, 1200, "关闭", OnPageCloseClicked);

  AddPage(r, aboutFrame, "aboutFrame", 2400, 2400, 7230, 4200, "关于");
  // Left without a caption here, because the about item's handler fills it on each click.
  AddText(r, aboutText, "aboutText", aboutFrame, 6750, 3240);
  r.AddButton(kButtonLook, aboutCloseButton, "aboutCloseButton", &aboutFrame, 5790, 3720, 1200, "关闭", OnPageCloseClicked);
}
