/*
 * Serves the window's furniture: the tabs, the minimise, skin and close buttons, dragging by the
 * title, and the opacity and speed bars. ChooseTab repaints all four tab bars and shows at most
 * one side panel. Opacity from the bar and from the saved line both end in ApplyOpacity, which
 * keeps the window and the number box in step.
 */
#include "game/chrome.h"

#include "game/game.h"
#include "core/numbers.h"
#include "game/score_file.h"

namespace {
constexpr const char* kPuzzleBackground = "bj/pintu_bg.jpg";

struct HoverPictures {
  const char* over;
  const char* normal;
};
// Same order as WindowButton and the two handler tables below: minimise, skin, close. One index
// serves them all, so they must be reordered together.
constexpr HoverPictures kButtonPictures[] = {
    {"bj/xiaohua.jpg", "bj/xiaohua0.jpg"}, {"bj/huanhu.jpg", "bj/huanhu0.jpg"}, {"bj/guanbi.jpg", "bj/guanbi0.jpg"}};

Control& WindowButton(Game& g, int i) {
  Control* buttons[] = {&g.form.minimizeButton, &g.form.skinButton, &g.form.closeButton};
  return *buttons[i];
}

template <int I>
void OnButtonMouseMove(Game& g, int, double x, double y) {
  Control& button = WindowButton(g, I);
  // The coordinates are relative to the button; a move reported outside its bounds is what brings
  // the normal picture back.
  const bool inside = x >= 0 && x <= button.Width && y >= 0 && y <= button.Height;
  button.Picture = inside ? kButtonPictures[I].over : kButtonPictures[I].normal;
}

// Runs through 1 to 6 and starts over: 5 gives 6, 6 gives 1.
int NextBackground(int n) { return n + 1 >= 7 ? 1 : n + 1; }
std::string BackgroundPicture(int n) { return "bj/bj0" + std::to_string(n) + ".jpg"; }

template <int T>
void OnTab(Game& g, int) {
  ChooseTab(g, T);
}
}  // namespace

const ClickHandler TabClick[4] = {OnTab<0>, OnTab<1>, OnTab<2>, OnTab<3>};
const ClickHandler WindowButtonClick[3] = {OnMinimizeButtonClicked, OnSkinButtonClicked, OnCloseButtonClicked};
const MouseMoveHandler OnWindowButtonMouseMove[3] = {OnButtonMouseMove<0>, OnButtonMouseMove<1>, OnButtonMouseMove<2>};

void ChooseTab(Game& g, int tab) {
  Form& f = g.form;
  ControlArray<4>* bars[] = {&f.tableTabs, &f.settingsTabs, &f.linkMatchTabs, &f.puzzleTabs};
  for (int t = 0; t < 4; ++t) {
    for (Control& c : *bars[t]) c.Picture = TabPicture(t, t == tab);
  }
  for (int k = 0; k < 3; ++k) {
    Control& panel = f.sidePanels[static_cast<std::size_t>(k)];
    // Panel k belongs to tab k + 1: tab 2 shows sidePanels[1], and tab 0 matches none, which
    // leaves the table uncovered.
    const bool shown = k == tab - 1;
    if (shown) panel.Move(0, 460);
    panel.Visible = shown;
  }
  if (tab == 3) f.sidePanels[2].Picture = kPuzzleBackground;
}

bool PuzzlePanelShown(const Game& g) { return g.form.sidePanels[2].Visible; }

void OnMinimizeButtonClicked(Game& g, int) {
  g.host.minimizeWindow();
  g.form.Topmost = true;
}

void OnSkinButtonClicked(Game& g, int) {
  int next = NextBackground(g.BackgroundIndex);
  // The window opens on the first background before any has been chosen; a click must never
  // load the one on screen.
  if (BackgroundPicture(next) == g.form.windowControl.Picture) next = NextBackground(next);
  g.BackgroundIndex = next;
  g.form.windowControl.Picture = BackgroundPicture(next);
}

void OnCloseButtonClicked(Game& g, int) {
  SaveScoreFile(g, true);
  g.host.requestQuit();
}

void OnTitleMouseDown(Game& g, int, double, double) { g.host.startWindowMove(); }

void ApplyOpacity(Game& g, int value) {
  g.form.Layered = true;
  g.form.windowControl.Value = value;
  g.form.opacityBox.Caption = FormatPlainNumber(value);
}

void OnOpacityChanged(Game& g) { ApplyOpacity(g, g.form.opacityBar.Value); }

void OnSpeedChanged(Game& g) { g.form.speedValue.Caption = FormatPlainNumber(g.form.speedBar.Value); }

void ApplySavedOpacity(Game& g, std::string_view savedLine) {
  const double saved = ParseLeadingNumber(savedLine);
  // The range is checked before rounding: 254.7 passes and becomes 255, while 49.9 is refused and
  // the bar keeps its value.
  if (saved < 50 || saved >= 255) return;
  const auto value = static_cast<int>(RoundHalfEven(saved));
  // The bar must be set first, because OnOpacityChanged reads the value back from it.
  g.form.opacityBar.Value = value;
  OnOpacityChanged(g);
}
