/*
 * Keeps two playing aids for seat 0 current: the row of tiles the hand waits for, and the mark
 * over the advised discard. A click on the hint button stores the present position, starts a
 * search and starts the hint timer. Each tick advances the search by one step until it yields a
 * kind, which ShowHint then marks. The stored position is compared with the present one before a
 * result is used, so advice lapses as soon as the hand or the table moves on.
 */
#include "game/advice.h"

#include "advice/hint.h"
#include "advice/seat_view.h"
#include "core/hand_ops.h"
#include "core/tile_counts.h"
#include "advice/waits.h"
#include "game/game.h"
#include "core/tiles.h"

// Defined here, where HintSearch is complete: the header only declares it, and unique_ptr needs
// the whole type to delete it.
AdviceState::AdviceState() = default;
AdviceState::~AdviceState() = default;

namespace {
constexpr double kMarkAbove = 300;
constexpr double kWaitsAbove = 460;

bool MustDiscard(const Game& g) {
  return PlayerMustDiscard(g.table) && IsDueToDiscard(g.table.Hand[0].size());
}

// One seed per hand and turn, so asking twice gives the same advice.
std::uint64_t HintSeed(const Game& g) {
  std::uint64_t hash = 1469598103934665603ULL ^ static_cast<std::uint64_t>(g.table.DiscardCount);
  for (char c : g.table.Hand[0].view()) hash = (hash ^ static_cast<unsigned char>(c)) * 1099511628211ULL;
  return hash;
}

HintPosition PositionNow(const Game& g) { return {ViewAtTable(g.table, 0), g.table.WallLeft, HintSeed(g)}; }

bool HintIsForThisPosition(const Game& g) { return g.advice.hintFor == PositionNow(g); }

void ShowWaits(Game& g) {
  AdviceForm& f = g.form;
  const bool shown = g.settings.showWaits && !IsSettled(g.table) && IsWaiting(g.table.Hand[0].size());
  const std::vector<std::string_view> waits = shown ? WaitingTiles(g.table.Hand[0]) : std::vector<std::string_view>{};
  const TileCounts seen = waits.empty() ? TileCounts{} : SeenBy(g.table, 0);
  f.waitsCaption.Visible = !waits.empty();
  // The row stands just above the hand, wherever the deal has put the hand.
  const double top = g.form.handTiles[0].Top - kWaitsAbove;
  f.waitsCaption.Top = top + (f.waitCounts[0].Top - f.waitTiles[0].Top);
  for (std::size_t i = 0; i < f.waitTiles.size(); ++i) {
    const bool used = i < waits.size();
    f.waitTiles[i].Visible = used;
    f.waitCounts[i].Visible = used;
    if (!used) continue;
    f.waitCounts[i].Top = f.waitsCaption.Top;
    f.waitTiles[i].Top = top;
    const auto kind = static_cast<std::size_t>(KindIndex(waits[i]));
    f.waitTiles[i].Picture = TilePicture(waits[i], "1");
    // Each kind has four copies, so one seen tile gives "×3"; four or more seen give "×0", never a
    // negative number.
    f.waitCounts[i].Caption = "×" + std::to_string(seen[kind] >= 4 ? 0 : 4 - seen[kind]);
  }
}

void ShowHint(Game& g) {
  AdviceForm& f = g.form;
  const bool current = MustDiscard(g) && HintIsForThisPosition(g);
  f.hintButton.Visible = MustDiscard(g);
  f.hintButton.Enabled = MustDiscard(g) && !(current && g.advice.search);
  f.hintMark.Visible = false;
  if (!current || g.advice.hintKind < 0) return;
  const int position = TilePosition(g.table.Hand[0], KindCode(g.advice.hintKind));
  // Positions count from 1, and 0 means that the advised kind is not in the hand, so there is no
  // tile to mark.
  if (position == 0) return;
  const Control& slot = g.form.handTiles[static_cast<std::size_t>(position - 1)];
  f.hintMark.Move(slot.Left, slot.Top - kMarkAbove);
  f.hintMark.Visible = true;
}
}  // namespace

void OnHintButtonClicked(Game& g, int) {
  if (!MustDiscard(g)) return;
  const HintPosition now = PositionNow(g);
  AdviceState& a = g.advice;
  // A second click on the same position neither restarts a running search nor repeats a finished
  // one.
  if (a.hintFor == now && (a.search || a.hintKind >= 0)) return;
  a.hintFor = now;
  a.hintKind = -1;
  a.search = std::make_unique<HintSearch>(now.view, now.seed);
  g.form.hintTimer.Start();
  ShowHint(g);
}

void OnHintSearchTick(Game& g) {
  AdviceState& a = g.advice;
  if (!a.search || !HintIsForThisPosition(g)) {
    a.search.reset();
    g.form.hintTimer.Enabled = false;
    return ShowHint(g);
  }
  // True means that the search has more to do, so the timer keeps running and the next tick goes
  // on.
  if (a.search->Step()) return;
  a.hintKind = a.search->Best();
  a.search.reset();
  g.form.hintTimer.Enabled = false;
  ShowHint(g);
}

void RefreshAdvice(Game& g) {
  ShowWaits(g);
  ShowHint(g);
}
