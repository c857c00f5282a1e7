/*
 * Builds the menu button and three pages that start hidden: the item list, the help text and the
 * about text. The pages are top-level frames at one stacking level, with their contents as
 * children. The list's frame also holds the new game question, laid over the same area as the
 * items, so code that shows the question has to hide the items and later restore them.
 */
#include "view/menu_form.h"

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
  r.Add(label, ControlKind::Label, name, &page).Place(240, 360, width, height);
  label.style.fontPt = 9;
  return label;
}
}  // namespace

void MenuForm::Init(FormRegistry& r) {
  // Left of the minimise button, in the title strip's colours.
  r.AddButton(kButtonLook, menuButton, "menuButton", nullptr, 10290, 24, 600, "菜单").Height = 333;
  menuButton.ToolTip = "菜单（在牌桌上点右键也可打开）";
  // Above the ticker's 5, so the passing text runs behind this button.
  menuButton.ZOrder = 10;
  menuButton.style.background = kTitleBrown;
  menuButton.style.color = kTitleGold;
  menuButton.style.bold = true;

  AddPage(r, menuFrame, "menuFrame", 8880, 420, 3120, 1980, "");
  // The three arrays run in parallel: an item added to one needs its entry in the others and a
  // larger loop bound.
  Control* items[] = {&newGameItem, &helpItem, &aboutItem, &quitItem};
  static const char* kNames[] = {"newGameItem", "helpItem", "aboutItem", "quitItem"};
  static const char* kCaptions[] = {"新游戏 (Ctrl+N)", "规则与按键 (F1)", "关于", "退出 (Ctrl+Q)"};
  // The fourth item starts at 240 + 420 * 3 = 1500 and ends at 1860, inside the frame's 1980.
  for (int i = 0; i < 4; ++i) r.AddButton(kButtonLook, *items[i], kNames[i], &menuFrame, 240, 240 + kItemStep * i, 2640, kCaptions[i]);
  newGameItem.ToolTip = "四家总分回到 8000，重新开始";
  quitItem.ToolTip = "保存积分并退出";
  // The new game's question takes the list's place until it is answered.
  AddText(r, newGameQuestion, "newGameQuestion", menuFrame, 2640, 960).Caption = "开始新游戏？\n四家总分都回到 8000。";
  // Overrides AddText's 360, with which the 960 high label would reach the buttons at 1320; now it
  // ends at 1200.
  newGameQuestion.Top = 240;
  newGameQuestion.style.color = kQuestionRed;
  newGameQuestion.style.bold = true;
  r.AddButton(kButtonLook, newGameYesButton, "newGameYesButton", &menuFrame, 240, 1320, 1200, "确定");
  r.AddButton(kButtonLook, newGameNoButton, "newGameNoButton", &menuFrame, 1680, 1320, 1200, "取消");
  for (Control* c : {&newGameQuestion, &newGameYesButton, &newGameNoButton}) c->Visible = false;

  AddPage(r, helpFrame, "helpFrame", 480, 480, 11070, 8400, "规则与按键");
  // The text area ends at 360 + 7440 = 7800, above the close button at 7920.
  AddText(r, helpText, "helpText", helpFrame, 10590, 7440).Caption = HelpPageText();
  r.AddButton(kButtonLook, helpCloseButton, "helpCloseButton", &helpFrame, 9630, 7920, 1200, "关闭");

  AddPage(r, aboutFrame, "aboutFrame", 2400, 2400, 7230, 4200, "关于");
  AddText(r, aboutText, "aboutText", aboutFrame, 6750, 3240);
  r.AddButton(kButtonLook, aboutCloseButton, "aboutCloseButton", &aboutFrame, 5790, 3720, 1200, "关闭");
}

// Fixed text that spells out the scoring numbers, so it must be edited by hand when the rules
// change. The payments it states balance: with K = 1 a self-drawn win earns 9 units, 450 points,
// and the other three pay 3 units, 150 points, apiece.
const char* HelpPageText() {
  return "规则\n"
         "108 张牌：条、筒、万各 1 到 9，每种 4 张；没有字牌和花牌，不能吃。每家 13 张，轮流摸一张、打一张。\n"
         "碰：别家打出的牌，你手里有两张同样的。杠：别家打出的牌你有三张（明杠），或自己摸到第四张"
         "（暗杠、加杠）；杠后从牌墙另一端补一张。\n"
         "胡：一对将加若干组三张（刻子或顺子）。同一张打出的牌，胡先于杠，杠先于碰。\n"
         "计分（每单位 50 分，K 为赢家的杠数）：自摸赢 6 + 3K，另三家各付 2 + K；"
         "点炮赢 1 + K，由放炮的一家付；牌摸完无人胡为流局，不计分。每家从 8000 分开始。\n"
         "连连看和拼图的奖励加到你的总分。\n"
         "\n"
         "按键\n"
         "F2 下一步（洗牌、开始、下一局）  ← → 选牌  Enter 打出  P 碰  K 杠  H 胡  Esc 过\n"
         "T 提示  F3 或 Pause 暂停  M 声音开关  F1 本页  Ctrl+N 新游戏  Ctrl+Q 退出\n"
         "拼图：空格 开始  方向键 推牌  1 / 2 / 3 换牌面\n"
         "连连看：H 提示（扣 10 秒）\n"
         "菜单：标题栏的“菜单”按钮，或在牌桌上点右键。";
}
