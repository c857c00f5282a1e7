#include "support/impatient_player.h"

#include <algorithm>

#include "game/game.h"
#include "core/hand_ops.h"
#include "game/controls.h"
#include "game/table_keys.h"
#include "rules/discard_choice.h"
#include "game/keys.h"
#include "support/table_invariants.h"
#include "game/chrome.h"

namespace {
constexpr float kClickChance = 0.25F;
constexpr float kSensibleDiscard = 0.75F;
constexpr std::array<int, 9> kTableKeys = {kKeyF2, kKeyLeft, kKeyRight, kKeyEnter, 'P', 'K', 'H', 'T', kKeyEscape};
}  // namespace

void HandlerHands::click(Game& g, Control& c) {
  if (c.onClick != nullptr) c.onClick(g, c.index);
}

void HandlerHands::chooseTab(Game& g, int tab) { TabClick[tab](g, 0); }

void HandlerHands::press(Game& g, int keyCode) { OnKeyDown(g, keyCode); }

void HandlerHands::hover(Game& g, int tile, double x, double y) { OnHandTileMouseMove(g, tile, x, y); }

void ImpatientPlayer::Moment(Game& g) {
  ++moments;
  if (!violation.empty() || dice_.Next() > kClickChance) return;
  Check(g, "before a click");
  const int meldsBefore = MeldCount(g.table, 0);
  const bool waitingBefore = IsWaiting(g.table.Hand[0].size());
  const int discarderBefore = g.table.LastDiscarder;
  const bool newHand = ClickSomething(g);
  ++clicks;
  // A pong or kong of a discard is only ever made on another seat's tile.
  if (MeldCount(g.table, 0) > meldsBefore && waitingBefore && discarderBefore == 0) {
    violation = "the player claimed the own discard " + std::string(g.table.LastDiscard.view());
  }
  Check(g, "after a click");
  if (newHand) settled_.reset();
}

void ImpatientPlayer::HandStarts(const Game& g) {
  settled_.reset();
  settlementsBefore_ = g.table.Stats.settlements;
  kongsBefore_ = g.table.Stats.kongs;
}

void ImpatientPlayer::HandPlayed(const Game& g) {
  CheckNothingActsAfterTheSettlement(g);
  if (!violation.empty()) return;
  if (!IsSettled(g.table)) {
    violation = "the deal returned before the settlement";
  } else if (g.table.Stats.settlements != settlementsBefore_ + 1) {
    violation = "settled " + std::to_string(g.table.Stats.settlements - settlementsBefore_) + " times";
  } else if (g.table.Stats.kongs - kongsBefore_ != static_cast<std::uint64_t>(g.table.KongDraws)) {
    violation = std::to_string(g.table.Stats.kongs - kongsBefore_) + " kongs but " + std::to_string(g.table.KongDraws) +
                " replacement draws";
  } else {
    violation = SettlementOfALosingHand(g);
  }
}

ImpatientPlayer::SettledTable ImpatientPlayer::Snapshot(const Game& g) {
  SettledTable t;
  for (int s = 0; s < 4; ++s) {
    t.hands[static_cast<std::size_t>(s)] = g.table.Hand[static_cast<std::size_t>(s)].view();
    t.melds[static_cast<std::size_t>(s)] = MeldCount(g.table, s);
  }
  t.discards = g.table.DiscardCount;
  t.wallPos = g.table.WallPos;
  t.kongDraws = g.table.KongDraws;
  t.settlements = g.table.Stats.settlements;
  return t;
}

// No meld, draw, discard or second settlement once the hand is settled.
void ImpatientPlayer::CheckNothingActsAfterTheSettlement(const Game& g) {
  if (!IsSettled(g.table)) return settled_.reset();
  if (!settled_) {
    settled_ = Snapshot(g);
  } else if (!(Snapshot(g) == *settled_) && violation.empty()) {
    violation = "the table acted after the settlement";
  }
}

void ImpatientPlayer::Check(const Game& g, const char* when) {
  if (!violation.empty()) return;
  CheckNothingActsAfterTheSettlement(g);
  // Once the next hand is prepared, the last hand's tiles lie beside a fresh wall until the deal.
  if (g.table.Phase == HandPhase::Dealing) return;
  for (const std::string& fault : {TileHeldTwice(g), HandSizeAgainstMelds(g), TwoSeatsDueToDiscard(g)}) {
    if (!fault.empty() && violation.empty()) violation = fault + " (" + when + ")";
  }
}

int ImpatientPlayer::Pick(int n) { return static_cast<int>(dice_.Next() * static_cast<float>(n)) % n; }

// Mostly what the table shows: a tile, or one of the claim buttons on screen, chosen at random
// so that wins are passed as often as taken. Now and then a claim button that is not on screen,
// the hand buttons, a tab, the keys (pause and hint among them) and the opponents' strength.
bool ImpatientPlayer::ClickSomething(Game& g) {
  Form& f = g.form;
  const int choice = Pick(23);
  std::array<Control*, 4> claims = {&f.pongButton, &f.kongButton, &f.passButton, &f.winButton};
  if (choice < 8) {
    hands_.click(g, f.handTiles[static_cast<std::size_t>(TileToClick(g, Pick(14)))]);
  } else if (choice < 16) {
    const auto shownEnd = std::partition(claims.begin(), claims.end(), [](Control* c) { return c->Enabled; });
    const int shown = static_cast<int>(shownEnd - claims.begin());
    if (shown > 0) hands_.click(g, *claims[static_cast<std::size_t>(Pick(shown))]);
  } else if (choice == 16) {
    hands_.click(g, *claims[static_cast<std::size_t>(Pick(4))]);
  } else if (choice == 17) {
    Control* const buttons[] = {&f.shuffleButton, &f.dealButton, &f.nextHandButton};
    Control& button = *buttons[Pick(3)];
    if (!button.Enabled) return false;
    hands_.click(g, button);
    return true;
  } else if (choice == 18) {
    hands_.chooseTab(g, Pick(4));
  } else if (choice == 19) {
    hands_.press(g, kTableKeys[static_cast<std::size_t>(Pick(static_cast<int>(kTableKeys.size())))]);
  } else if (choice == 20) {
    hands_.press(g, kKeyF3);  // pause, or resume
  } else if (choice == 21) {
    hands_.click(g, f.strengthButton);
  } else {
    hands_.hover(g, Pick(14), dice_.Next() * 900, dice_.Next() * 1200);
  }
  return false;
}

// Mostly the tile the computer seats would throw, so the hand gets close to a win and the offers
// come; otherwise any tile.
int ImpatientPlayer::TileToClick(const Game& g, int anyTile) {
  if (!IsDueToDiscard(g.table.Hand[0].size()) || dice_.Next() > kSensibleDiscard) return anyTile;
  return ChooseDiscard(g.table.Hand[0], dice_) - 1;
}
