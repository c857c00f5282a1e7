// Every table key runs the handler of the click it stands for: a game that presses the key ends
// in the same state as a twin game that clicks, and a key whose control is off or disabled does
// nothing, as the click could not reach it.
#include <gtest/gtest.h>

#include <cctype>
#include <string>
#include <vector>

#include "core/game.h"
#include "core/random.h"
#include "core/sort.h"
#include "engine/controls.h"
#include "engine/hand_start.h"
#include "engine/table_keys.h"
#include "sidegames/keys.h"
#include "support/fake_host.h"
#include "support/game_fixture.h"
#include "view/chrome.h"

namespace {
// One of two identical games.
struct Twin : SeededGame {
  // Both games start from one seed and one scroll value, so a difference at the end can only come
  // from pressing keys instead of clicking.
  Twin() : SeededGame(11) { game.form.HScroll2.Value = 4; }
};

// Folds the state a key or click can change into one string, so a failed comparison prints both
// states in readable form. The last field is only the sound setting. The sounds played and the
// host's clock are not in it, and the tests compare those separately.
std::string Snapshot(const Game& g) {
  const Form& f = g.form;
  std::string s = std::string(g.Hand[0].view()) + " prompt " + std::to_string(static_cast<int>(g.Prompt)) +
                  " melds " + std::to_string(MeldCount(g, 0)) + " over " + std::to_string(g.HandOver) +
                  " discard " + std::string(g.LastDiscard.view()) + " by " + std::to_string(g.LastDiscarder) +
                  " buttons";
  for (const Control* b : {&f.Command2, &f.Command3, &f.Command4, &f.Command5, &f.Command6, &f.Command7, &f.Command8}) {
    s += b->Enabled ? " on" : " off";
  }
  s += " tops";
  // A raised tile differs from its neighbours in Top, so listing the heights lets the comparison
  // see which tile is selected.
  for (const Control& tile : f.Picture8) s += " " + std::to_string(static_cast<int>(tile.Top));
  s += " results " + f.Text19.Caption + f.Text20.Caption + f.Text21.Caption + f.Text22.Caption;
  return s + " sounds " + std::to_string(g.settings.soundOn ? 1 : 0);
}

// Builds the offer directly instead of playing up to it. The hand has 13 tiles with two 11s, and
// the discarded 11 would make the third. Only pong and pass are switched on, which the H and K
// cases rely on to find their buttons off.
void OfferPongOfTheTopSeatsDiscard(Game& g) {
  g.form.Command2.Enabled = false;
  g.Hand[0] = PaiXu("11111315173133353739515355");
  g.LastDiscard = "11";
  g.LastDiscarder = 2;
  g.Prompt = PlayerPrompt::ClaimOffer;
  g.form.Command4.Enabled = true;
  g.form.Command6.Enabled = true;
}

// The drawn 39 is already part of the hand, which therefore holds 14 tiles: four runs of three and
// the pair of 39.
void OfferOwnWin(Game& g) {
  // 111213 141516 171819 313233 3939
  g.form.Command2.Enabled = false;
  g.Hand[0] = PaiXu("1112131415161718193132333939");
  g.LastDrawn = "39";
  g.Prompt = PlayerPrompt::OwnTurnOffer;
  g.form.Command7.Enabled = true;
  g.form.Command6.Enabled = true;
}

// Fourteen tiles, one more than a resting hand, so a discard is owed. All tiles start at the same
// Top, so whichever one is raised stands out in the snapshot.
void DueToDiscard(Game& g) {
  g.form.Command2.Enabled = false;
  g.Hand[0] = PaiXu("1112131415161718193133353751");
  g.Prompt = PlayerPrompt::Discard;
  for (Control& tile : g.form.Picture8) tile.Top = 8000;
}

// Same 14 tiles and heights as DueToDiscard. Only the prompt differs, so these cases show that
// Enter and Escape go by the prompt and not by the size of the hand.
void ComputersTurn(Game& g) {
  DueToDiscard(g);
  g.Prompt = PlayerPrompt::None;
}

// Empty on purpose: the case needs the state a new game starts in, with Command2 left as it is,
// while the other set-ups switch it off.
void FirstShuffle(Game&) {}

// Sets only the two buttons and plays no hand, which is enough for F2 to choose next hand over
// shuffle.
void HandSettled(Game& g) {
  g.form.Command2.Enabled = false;
  g.form.Command8.Enabled = true;
}

// Follows the path of Right Right: onto tile 0, off it with coordinates outside the tile, then
// onto tile 1. Indexes start at 0, so the second tile is 1.
void SelectSecondTile(Game& g) {
  Picture8_MouseMove(g, 0, 1, 1);
  Picture8_MouseMove(g, 0, -1, -1);
  Picture8_MouseMove(g, 1, 1, 1);
}

void ClickSecondTile(Game& g) {
  SelectSecondTile(g);
  Picture8_Click(g, 1);
}

// The name is more than a label. The suite builds the test's name from it, so names must stay
// different once punctuation becomes underscores, and the test searches it for "only raises".
struct KeyCase {
  const char* name;
  void (*setUp)(Game&);
  std::vector<int> keys;
  void (*click)(Game&);  // the clicks the keys stand for; nullptr: no click could act
};

void Pong(Game& g) { Command4_Click(g); }
void Pass(Game& g) { Command6_Click(g); }
void Win(Game& g) { Command7_Click(g); }
void Shuffle(Game& g) { Command2_Click(g); }
void NextHand(Game& g) { Command8_Click(g); }

// Each row pairs a set-up and its keys with the clicks that must give the same result. In the
// Right Right Left row the keys pass over tile 0 on their way to tile 1 and back, while the mouse
// starts on tile 1; both must still end with tile 0 raised.
const KeyCase kCases[] = {
    {"P pongs the offered discard", OfferPongOfTheTopSeatsDiscard, {'P'}, Pong},
    {"Escape passes the offer", OfferPongOfTheTopSeatsDiscard, {kKeyEscape}, Pass},
    {"H without a win offer does nothing", OfferPongOfTheTopSeatsDiscard, {'H'}, nullptr},
    {"K without a kong offer does nothing", OfferPongOfTheTopSeatsDiscard, {'K'}, nullptr},
    {"H takes the offered self-draw", OfferOwnWin, {'H'}, Win},
    {"Escape declines the own win", OfferOwnWin, {kKeyEscape}, Pass},
    {"P on the own turn does nothing", OfferOwnWin, {'P'}, nullptr},
    {"Right Right Enter discards the second tile", DueToDiscard, {kKeyRight, kKeyRight, kKeyEnter}, ClickSecondTile},
    {"Right Right Left raises the first tile", DueToDiscard, {kKeyRight, kKeyRight, kKeyLeft},
     [](Game& g) { Picture8_MouseMove(g, 1, 1, 1); Picture8_MouseMove(g, 1, -1, -1); Picture8_MouseMove(g, 0, 1, 1); }},
    {"Enter on the computers' turn only raises", ComputersTurn, {kKeyRight, kKeyRight, kKeyEnter}, SelectSecondTile},
    {"Escape on the computers' turn does nothing", ComputersTurn, {kKeyEscape, 'P', 'K', 'H'}, nullptr},
    {"Enter with nothing selected does nothing", DueToDiscard, {kKeyEnter}, nullptr},
    {"F2 shuffles first", FirstShuffle, {kKeyF2}, Shuffle},
    {"F2 after a settled hand starts the next", HandSettled, {kKeyF2}, NextHand},
    {"F2 in the middle of a hand does nothing", ComputersTurn, {kKeyF2}, nullptr},
};

class TableKeys : public ::testing::TestWithParam<KeyCase> {};

// Prepares both twins alike, gives one the keys and the other the clicks, then compares them.
// Without a click the second twin stays as it was set up, so the keys must have left the first one
// unchanged too.
TEST_P(TableKeys, KeyDoesWhatTheClickDoesAndOnlyThen) {
  const KeyCase& c = GetParam();
  Twin keyed, clicked;
  c.setUp(keyed.game);
  c.setUp(clicked.game);
  const std::string before = Snapshot(keyed.game);
  for (int key : c.keys) Form_KeyDown(keyed.game, key);
  if (c.click != nullptr) c.click(clicked.game);
  EXPECT_EQ(Snapshot(keyed.game), Snapshot(clicked.game));
  EXPECT_EQ(keyed.host.sounds, clicked.host.sounds);
  EXPECT_EQ(keyed.host.now(), clicked.host.now());
  if (c.click == nullptr) {
    EXPECT_EQ(Snapshot(keyed.game), before);
  }
  // Exempts two rows from the check below: the one ending in Left by its last key, and the
  // computers' turn one by the words "only raises" in its name. Rewording that name brings the
  // check back for it.
  const bool onlyMovesTheSelection = c.keys.back() == kKeyLeft || std::string(c.name).find("only raises") != std::string::npos;
  // Two twins that both did nothing would also be equal, so a case with a click must show a change
  // from the starting state.
  if (c.click != nullptr && !onlyMovesTheSelection) {
    EXPECT_NE(Snapshot(keyed.game), before) << "the case must make the click act";
  }
}

// GoogleTest accepts only letters, digits and underscores here, so "F2 shuffles first" becomes
// F2_shuffles_first. The cast is needed because isalnum is undefined for negative char values.
INSTANTIATE_TEST_SUITE_P(EveryKey, TableKeys, ::testing::ValuesIn(kCases), [](const auto& info) {
  std::string name;
  for (char ch : std::string(info.param.name)) name += std::isalnum(static_cast<unsigned char>(ch)) ? ch : '_';
  return name;
});

TEST(TableKeysElsewhere, KeysDoNothingOnASidePanelOrWhilePaused) {
  for (int way = 0; way < 2; ++way) {
    Twin t;
    OfferPongOfTheTopSeatsDiscard(t.game);
    if (way == 0) ChooseTab(t.game, 1);
    if (way == 1) PauseTable(t.game, PauseCause::Player);
    // Taken after the panel is opened or the game paused, so only what the keys do can make a
    // difference.
    const std::string before = Snapshot(t.game);
    for (int key : {int{'P'}, int{'K'}, int{'H'}, kKeyEscape, kKeyF2, kKeyRight, kKeyEnter}) Form_KeyDown(t.game, key);
    EXPECT_EQ(Snapshot(t.game), before) << (way == 0 ? "settings panel" : "paused");
  }
}

TEST(TableKeysElsewhere, ButtonsShowTheirKeys) {
  Twin t;
  const Form& f = t.game.form;
  // Shuffle, deal and next hand share F2, so all three buttons must name it.
  for (const Control* b : {&f.Command2, &f.Command3, &f.Command8}) EXPECT_NE(b->ToolTip.find("F2"), std::string::npos);
  EXPECT_NE(f.Command4.ToolTip.find("P"), std::string::npos);
  EXPECT_NE(f.Command5.ToolTip.find("K"), std::string::npos);
  EXPECT_NE(f.Command6.ToolTip.find("Esc"), std::string::npos);
  EXPECT_NE(f.Command7.ToolTip.find("H"), std::string::npos);
}

// The same scripted player plays the same hand twice, once by keys and once by clicks.
TEST(TableKeysElsewhere, AWholeHandByKeysEndsAsTheSameHandByClicks) {
  Twin keyed, clicked;
  // Acts at most once per pump, and the order matters: pass can be enabled together with win or
  // pong, so it is tried only after them.
  keyed.host.onPump = [](Game& g) {
    if (g.form.Command7.Enabled) return Form_KeyDown(g, 'H');
    if (g.form.Command4.Enabled) return Form_KeyDown(g, 'P');
    if (g.form.Command6.Enabled) return Form_KeyDown(g, kKeyEscape);
    if (g.Prompt == PlayerPrompt::Discard) {
      // These three keys must end up throwing tile 0, the tile the clicking twin always throws, or
      // the two hands drift apart.
      Form_KeyDown(g, kKeyRight);
      Form_KeyDown(g, kKeyLeft);
      Form_KeyDown(g, kKeyEnter);
    }
  };
  clicked.host.onPump = [](Game& g) {
    if (g.form.Command7.Enabled) return Command7_Click(g);
    if (g.form.Command4.Enabled) return Command4_Click(g);
    if (g.form.Command6.Enabled) return Command6_Click(g);
    if (g.Prompt == PlayerPrompt::Discard) {
      Picture8_MouseMove(g, 0, 1, 1);
      Picture8_Click(g, 0);
    }
  };
  for (Twin* t : {&keyed, &clicked}) {
    for (int hand = 0; hand < 3; ++hand) {
      if (t == &keyed) {
        Form_KeyDown(t->game, kKeyF2);  // shuffle or next hand
        Form_KeyDown(t->game, kKeyF2);  // deal and play
      } else {
        if (hand == 0) Command2_Click(t->game);
        if (hand > 0) Command8_Click(t->game);
        Command3_Click(t->game);
      }
      // The hand is played to its end inside the deal call, so it must be over here. Stopping at
      // once keeps a stuck hand from spoiling the ones after it.
      ASSERT_EQ(t->game.HandOver, 1);
      ASSERT_FALSE(t->host.hung);
    }
  }
  EXPECT_EQ(Snapshot(keyed.game), Snapshot(clicked.game));
  EXPECT_EQ(keyed.host.sounds, clicked.host.sounds);
  EXPECT_EQ(keyed.host.now(), clicked.host.now());
  EXPECT_EQ(keyed.game.record, clicked.game.record);
}
}  // namespace
