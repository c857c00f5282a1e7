#include "game/table_keys.h"

#include <algorithm>

#include "game/advice.h"
#include "game/game.h"
#include "game/controls.h"

namespace {
// Far outside any tile, and one twip inside one: the pointer leaving a tile and resting on one.
constexpr double kOutside = -1;
constexpr double kInside = 1;

bool ClickIfShown(Game& g, Control& c) {
  if (!c.Visible || !c.Enabled || c.onClick == nullptr) return false;
  c.onClick(g, c.index);
  return true;
}

// Shuffle, deal and next hand share one place; the one on screen is the next step.
void NextStep(Game& g) {
  Form& f = g.form;
  for (Control* step : {&f.shuffleButton, &f.dealButton, &f.nextHandButton}) {
    if (ClickIfShown(g, *step)) return;
  }
}

int TilesShown(const Game& g) {
  const auto& row = g.form.handTiles;
  return static_cast<int>(std::find_if(row.begin(), row.end(), [](const Control& c) { return !c.Visible; }) - row.begin());
}

// The selection is the hover raise, moved by the same handler the pointer moves it with.
void MoveSelection(Game& g, int step) {
  const int shown = TilesShown(g);
  if (shown == 0) return;
  const int from = g.handSelection;
  const int to = from < 0 || from >= shown ? (step > 0 ? 0 : shown - 1) : std::clamp(from + step, 0, shown - 1);
  if (from >= 0) OnHandTileMouseMove(g, from, kOutside, kOutside);
  OnHandTileMouseMove(g, to, kInside, kInside);
  g.handSelection = to;
}

void ClickSelectedTile(Game& g) {
  const int n = g.handSelection;
  if (n < 0 || n >= static_cast<int>(g.form.handTiles.size())) return;
  ClickIfShown(g, g.form.handTiles[static_cast<std::size_t>(n)]);
}
}  // namespace

bool TableKeyDown(Game& g, int keyCode) {
  Form& f = g.form;
  switch (keyCode) {
    case kKeyF2: NextStep(g); return true;
    case kKeyLeft: MoveSelection(g, -1); return true;
    case kKeyRight: MoveSelection(g, 1); return true;
    case kKeyEnter: ClickSelectedTile(g); return true;
    case 'P': ClickIfShown(g, f.pongButton); return true;
    case 'K': ClickIfShown(g, f.kongButton); return true;
    case 'H': ClickIfShown(g, f.winButton); return true;
    case kHintKey: ClickIfShown(g, f.hintButton); return true;
    case kKeyEscape: ClickIfShown(g, f.passButton); return true;
    default: return false;
  }
}

void ShowKeysInToolTips(TableForm& f) {
  f.shuffleButton.ToolTip = "洗牌 (F2)";
  f.dealButton.ToolTip = "开始 (F2)";
  f.nextHandButton.ToolTip = "下一局 (F2)";
  f.pongButton.ToolTip = "碰 (P)";
  f.kongButton.ToolTip = "杠 (K)";
  f.passButton.ToolTip = "过 (Esc)";
  f.winButton.ToolTip = "胡 (H)";
  for (Control& tile : f.handTiles) tile.ToolTip = "← → 选牌，Enter 出牌";
}
