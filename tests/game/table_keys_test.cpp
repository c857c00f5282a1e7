// Every table key runs the handler of the click it stands for: a game that presses the key ends
// in the same state as a twin game that clicks, and a key whose control is off or disabled does
// nothing, as the click could not reach it.
#include <gtest/gtest.h>

#include <cctype>
#include <string>
#include <vector>

#include "game/game.h"
#include "core/random.h"
#include "core/sort.h"
#include "game/controls.h"
#include "game/hand_start.h"
#include "game/table_keys.h"
#include "game/keys.h"
#include "support/fake_host.h"
#include "support/game_fixture.h"
#include "game/chrome.h"

namespace {
// One of two identical games.
struct Twin : SeededGame {
  // The same seed gives both games the same random choices, so a difference between them can only
  // come from how they were driven.
  Twin() : SeededGame(11) { game.form.speedBar.Value = 4; }
};

// Flattens the state the cases look at into one string, so a mismatch prints as readable text.
// Whatever is left out here goes unchecked: of the four hands, only the player's tiles are
// included.
std::string Snapshot(const Game& g) {
  const Form& f = g.form;
  std::string s = std::string(g.table.Hand[0].view()) + " prompt " + std::to_string(static_cast<int>(g.table.Phase)) +
                  " melds " + std::to_string(MeldCount(g.table, 0)) + " over " + std::to_string(IsSettled(g.table) ? 1 : 0) +
                  " discard " + std::string(g.table.LastDiscard.view()) + " by " + std::to_string(g.table.LastDiscarder) +
                  " buttons";
  for (const Control* b : {&f.shuffleButton, &f.dealButton, &f.pongButton, &f.kongButton, &f.passButton, &f.winButton,
                           &f.nextHandButton}) {
    s += b->Enabled ? " on" : " off";
  }
  s += " tops";
  // The heights show which tile is raised, and so make a moved selection visible.
  for (const Control& tile : f.handTiles) s += " " + std::to_string(static_cast<int>(tile.Top));
  s += " results " + f.ownHandResult.Caption + f.rightHandResult.Caption + f.topHandResult.Caption +
       f.leftHandResult.Caption;
  return s + " sounds " + std::to_string(g.settings.soundOn ? 1 : 0);
}

// The hand holds a pair of 11, so the discard from seat 2 makes three. Only the pong is offered,
// which lets the H and K cases show that those keys stay dead during an offer of another kind.
void OfferPongOfTheTopSeatsDiscard(Game& g) {
  g.form.shuffleButton.Enabled = false;
  g.table.Hand[0] = SortTiles("11111315173133353739515355");
  g.table.LastDiscard = "11";
  g.table.LastDiscarder = 2;
  SetOffer(g, HandPhase::ClaimOffer, {.pong = true});
}

void OfferOwnWin(Game& g) {
  // 111213 141516 171819 313233 3939
  g.form.shuffleButton.Enabled = false;
  // Fourteen tiles, with the drawn 39 already among them as half of the pair.
  g.table.Hand[0] = SortTiles("1112131415161718193132333939");
  g.table.LastDrawn = "39";
  SetOffer(g, HandPhase::PlayerTurn, {.win = true});
}

// Fourteen tiles and no win on offer, so the only move is a discard. All tiles start at the same
// height, which makes a raised one stand out in the snapshot.
void DueToDiscard(Game& g) {
  g.form.shuffleButton.Enabled = false;
  g.table.Hand[0] = SortTiles("1112131415161718193133353751");
  SetOffer(g, HandPhase::PlayerTurn);
  for (Control& tile : g.form.handTiles) tile.Top = 8000;
}

void ComputersTurn(Game& g) {
  DueToDiscard(g);
  // Replaces the phase set by DueToDiscard. The tiles stay the same, so a discard that works there
  // and not here is refused because of the turn.
  SetOffer(g, HandPhase::SeatTurn);
}

// Leaves the game as it was built; the F2 case counts on the shuffle button being enabled from the
// start.
void FirstShuffle(Game&) {}

// Exactly one of the two buttons is on, so F2 has to choose the next hand and not the shuffle.
void HandSettled(Game& g) {
  g.form.shuffleButton.Enabled = false;
  g.form.nextHandButton.Enabled = true;
}

// Moves the pointer on to the first tile, off it and on to the second, the same way two presses of
// Right travel. The point (-1, -1) lies outside a tile and stands for leaving it.
void SelectSecondTile(Game& g) {
  OnHandTileMouseMove(g, 0, 1, 1);
  OnHandTileMouseMove(g, 0, -1, -1);
  OnHandTileMouseMove(g, 1, 1, 1);
}

void ClickSecondTile(Game& g) {
  SelectSecondTile(g);
  OnHandTileClicked(g, 1);
}

struct KeyCase {
  // More than a label: the test looks for "only raises" in it, and the suite builds the test names
  // from it, so names must still differ once spaces and signs have become underscores.
  const char* name;
  // Run on both twins before any key or click, so it must give the same position each time.
  void (*setUp)(Game&);
  std::vector<int> keys;
  void (*click)(Game&);  // the clicks the keys stand for; nullptr: no click could act
};

void Pong(Game& g) { OnPongButtonClicked(g); }
void Pass(Game& g) { OnPassButtonClicked(g); }
void Win(Game& g) { OnWinButtonClicked(g); }
void Shuffle(Game& g) { OnShuffleButtonClicked(g); }
void NextHand(Game& g) { OnNextHandButtonClicked(g); }

const KeyCase kCases[] = {
    {"P pongs the offered discard", OfferPongOfTheTopSeatsDiscard, {'P'}, Pong},
    {"Escape passes the offer", OfferPongOfTheTopSeatsDiscard, {kKeyEscape}, Pass},
    {"H without a win offer does nothing", OfferPongOfTheTopSeatsDiscard, {'H'}, nullptr},
    {"K without a kong offer does nothing", OfferPongOfTheTopSeatsDiscard, {'K'}, nullptr},
    {"H takes the offered self-draw", OfferOwnWin, {'H'}, Win},
    {"Escape declines the own win", OfferOwnWin, {kKeyEscape}, Pass},
    {"P on the own turn does nothing", OfferOwnWin, {'P'}, nullptr},
    {"Right Right Enter discards the second tile", DueToDiscard, {kKeyRight, kKeyRight, kKeyEnter}, ClickSecondTile},
    {"Right Right Left raises the first tile",
     DueToDiscard,
     {kKeyRight, kKeyRight, kKeyLeft},
     [](Game& g) {
       // The first Right has no counterpart here: the pointer starts on the second tile and goes
       // back to the first. The case therefore also checks that passing over a tile leaves nothing
       // behind.
       OnHandTileMouseMove(g, 1, 1, 1);
       OnHandTileMouseMove(g, 1, -1, -1);
       OnHandTileMouseMove(g, 0, 1, 1);
     }},
    {"Enter on the computers' turn only raises", ComputersTurn, {kKeyRight, kKeyRight, kKeyEnter}, SelectSecondTile},
    {"Escape on the computers' turn does nothing", ComputersTurn, {kKeyEscape, 'P', 'K', 'H'}, nullptr},
    {"Enter with nothing selected does nothing", DueToDiscard, {kKeyEnter}, nullptr},
    {"F2 shuffles first", FirstShuffle, {kKeyF2}, Shuffle},
    {"F2 after a settled hand starts the next", HandSettled, {kKeyF2}, NextHand},
    {"F2 in the middle of a hand does nothing", ComputersTurn, {kKeyF2}, nullptr},
};

class TableKeys : public ::testing::TestWithParam<KeyCase> {};

TEST_P(TableKeys, KeyDoesWhatTheClickDoesAndOnlyThen) {
  const KeyCase& c = GetParam();
  Twin keyed, clicked;
  c.setUp(keyed.game);
  c.setUp(clicked.game);
  const std::string before = Snapshot(keyed.game);
  for (int key : c.keys) OnKeyDown(keyed.game, key);
  // Without a click the second game stays as it was set up, and the comparison then says that the
  // keys changed nothing.
  if (c.click != nullptr) c.click(clicked.game);
  EXPECT_EQ(Snapshot(keyed.game), Snapshot(clicked.game));
  EXPECT_EQ(keyed.host.sounds, clicked.host.sounds);
  // The hosts' clocks must agree as well, so a key may not set off a longer or shorter run of the
  // game than its click.
  EXPECT_EQ(keyed.host.now(), clicked.host.now());
  if (c.click == nullptr) {
    EXPECT_EQ(Snapshot(keyed.game), before);
  }
  // These cases must still match their twin, but are not required to differ from the starting
  // position.
  const bool onlyMovesTheSelection = c.keys.back() == kKeyLeft || std::string(c.name).find("only raises") != std::string::npos;
  // Guards against an idle case: if neither the key nor the click did anything, the twins would be
  // equal and the comparison would pass without proving anything.
  if (c.click != nullptr && !onlyMovesTheSelection) {
    EXPECT_NE(Snapshot(keyed.game), before) << "the case must make the click act";
  }
}

INSTANTIATE_TEST_SUITE_P(EveryKey, TableKeys, ::testing::ValuesIn(kCases), [](const auto& info) {
  std::string name;
  // Test names may hold only letters, digits and underscores, so "F2 shuffles first" becomes
  // F2_shuffles_first. The cast is needed because isalnum is undefined for negative char values.
  for (char ch : std::string(info.param.name)) name += std::isalnum(static_cast<unsigned char>(ch)) ? ch : '_';
  return name;
});

TEST(TableKeysElsewhere, KeysDoNothingOnASidePanelOrWhilePaused) {
  for (int way = 0; way < 2; ++way) {
    Twin t;
    // P and Escape act on this offer in the cases above, so if nothing happens here, the panel or
    // the pause is the reason.
    OfferPongOfTheTopSeatsDiscard(t.game);
    if (way == 0) ChooseTab(t.game, 1);
    if (way == 1) PauseTable(t.game, PauseCause::Player);
    // Taken after the tab or the pause, so that their own effects do not count as something a key
    // did.
    const std::string before = Snapshot(t.game);
    for (int key : {int{'P'}, int{'K'}, int{'H'}, kKeyEscape, kKeyF2, kKeyRight, kKeyEnter}) OnKeyDown(t.game, key);
    EXPECT_EQ(Snapshot(t.game), before) << (way == 0 ? "settings panel" : "paused");
  }
}

TEST(TableKeysElsewhere, ButtonsShowTheirKeys) {
  Twin t;
  const Form& f = t.game.form;
  for (const Control* b : {&f.shuffleButton, &f.dealButton, &f.nextHandButton})
    EXPECT_NE(b->ToolTip.find("F2"), std::string::npos);
  EXPECT_NE(f.pongButton.ToolTip.find("P"), std::string::npos);
  EXPECT_NE(f.kongButton.ToolTip.find("K"), std::string::npos);
  EXPECT_NE(f.passButton.ToolTip.find("Esc"), std::string::npos);
  EXPECT_NE(f.winButton.ToolTip.find("H"), std::string::npos);
}

// The same scripted player plays the same hand twice, once by keys and once by clicks.
TEST(TableKeysElsewhere, AWholeHandByKeysEndsAsTheSameHandByClicks) {
  Twin keyed, clicked;
  // Must ask in the same order as the clicking script below: win, pong, pass, discard. A different
  // order would make another choice in the same position, and the two hands would part. Neither
  // script ever takes a kong.
  keyed.host.onPump = [](Game& g) {
    if (g.form.winButton.Enabled) return OnKeyDown(g, 'H');
    if (g.form.pongButton.Enabled) return OnKeyDown(g, 'P');
    if (g.form.passButton.Enabled) return OnKeyDown(g, kKeyEscape);
    if (PlayerMustDiscard(g.table)) {
      // The arrows have to end on the first tile, since the clicking script discards tile 0.
      OnKeyDown(g, kKeyRight);
      OnKeyDown(g, kKeyLeft);
      OnKeyDown(g, kKeyEnter);
    }
  };
  clicked.host.onPump = [](Game& g) {
    if (g.form.winButton.Enabled) return OnWinButtonClicked(g);
    if (g.form.pongButton.Enabled) return OnPongButtonClicked(g);
    if (g.form.passButton.Enabled) return OnPassButtonClicked(g);
    if (PlayerMustDiscard(g.table)) {
      OnHandTileMouseMove(g, 0, 1, 1);
      OnHandTileClicked(g, 0);
    }
  };
  // One twin plays all its hands before the other begins; each has its own game and host, so the
  // order does not matter.
  for (Twin* t : {&keyed, &clicked}) {
    for (int hand = 0; hand < 3; ++hand) {
      if (t == &keyed) {
        OnKeyDown(t->game, kKeyF2);  // shuffle or next hand
        OnKeyDown(t->game, kKeyF2);  // deal and play
      } else {
        // Only the first hand starts with the shuffle button; later ones start with the next-hand
        // button. F2 covers both, and a second press deals.
        if (hand == 0) OnShuffleButtonClicked(t->game);
        if (hand > 0) OnNextHandButtonClicked(t->game);
        OnDealButtonClicked(t->game);
      }
      t->host.playHand();
      // Stops the test at once if a hand did not finish, because the next one could not be started
      // from there.
      ASSERT_TRUE(IsSettled(t->game.table));
      ASSERT_FALSE(t->host.hung);
    }
  }
  // The snapshot sees only the position after the third hand, so sounds, clock and game record are
  // compared too.
  EXPECT_EQ(Snapshot(keyed.game), Snapshot(clicked.game));
  EXPECT_EQ(keyed.host.sounds, clicked.host.sounds);
  EXPECT_EQ(keyed.host.now(), clicked.host.now());
  EXPECT_EQ(keyed.game.record, clicked.game.record);
}
}  // namespace
