#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "game/advice.h"
#include "advice/seat_view.h"
#include "core/tile_counts.h"
#include "game/hand_start.h"
#include "scoring/settlement.h"
#include "game/keys.h"
#include "support/game_fixture.h"
#include "view/hand_view.h"
#include "view/view_ops.h"

namespace {
class TableAdvice : public GameFixture {
 protected:
  TableAdvice() {
    game.table.Hand[0] = "11121314151617181919313233";
    for (int s = 1; s < 4; ++s) game.table.Hand[static_cast<std::size_t>(s)] = "14151617183435363738545556";
  }
  // A discard that has landed among the others.
  void Discarded(int slot, std::string_view code) {
    game.table.Discards[static_cast<std::size_t>(slot)] = code;
    game.table.DiscardCount = std::max(game.table.DiscardCount, slot + 1);
    game.table.LatestDiscardLanded = true;
  }
  void Melded(int seat, std::string_view code, int copies) { RecordMeld(game.table, seat, code, copies); }
};

// A pong's discard stays in the pool and stands in the meld: it is one tile, not two.
TEST_F(TableAdvice, ClaimedDiscardCountsOnce) {
  Discarded(0, "55");
  Melded(2, "55", 3);
  Discarded(1, "31");
  Discarded(2, "31");
  Melded(1, "59", 4);  // a concealed kong: nothing of it in the pool
  const TileCounts seen = SeenBy(game.table, 0);
  EXPECT_EQ(seen[static_cast<std::size_t>(KindIndex("55"))], 3);
  EXPECT_EQ(seen[static_cast<std::size_t>(KindIndex("31"))], 3);  // two discards and one in the hand
  EXPECT_EQ(seen[static_cast<std::size_t>(KindIndex("59"))], 4);
  EXPECT_EQ(seen[static_cast<std::size_t>(KindIndex("19"))], 2);
}

TEST_F(TableAdvice, WaitsShowWithTheCopiesNotInSight) {
  game.table.Hand[0] = "11121314151617181919";  // ten tiles, waiting on 19 among others
  Discarded(0, "19");
  RedrawOwnHand(game.form, game.table);
  RefreshAdvice(game);
  const AdviceForm& f = game.form;
  ASSERT_TRUE(f.waitsCaption.Visible);
  int shown = 0;
  for (std::size_t i = 0; i < f.waitTiles.size(); ++i) {
    if (!f.waitTiles[i].Visible) continue;
    ++shown;
    if (f.waitTiles[i].Picture == TilePicture("19", "1")) {
      EXPECT_EQ(f.waitCounts[i].Caption, "×1");
    }
  }
  EXPECT_GT(shown, 0);

  game.settings.showWaits = false;
  RedrawOwnHand(game.form, game.table);
  RefreshAdvice(game);
  EXPECT_FALSE(f.waitsCaption.Visible);
  EXPECT_FALSE(f.waitTiles[0].Visible);
}

TEST_F(TableAdvice, NoWaitsForAHandDueToDiscardOrOutOfPlay) {
  game.table.Hand[0] = "1112131415161718191919313233";
  RedrawOwnHand(game.form, game.table);
  RefreshAdvice(game);
  EXPECT_FALSE(game.form.waitsCaption.Visible);
  game.table.Hand[0] = "11121314151617181919";
  game.table.Phase = HandPhase::Settled;
  RedrawOwnHand(game.form, game.table);
  RefreshAdvice(game);
  EXPECT_FALSE(game.form.waitsCaption.Visible);
}

// The hint is worked out a few play-outs per tick and marks a tile of the hand; it waits for a discard.
TEST_F(TableAdvice, HintMarksATileOnlyWhenTheTableWaitsForADiscard) {
  game.table.Hand[0] = "1112133132333951525355555758";
  SetOffer(game, HandPhase::ClaimOffer);
  OnHintButtonClicked(game);
  EXPECT_FALSE(game.form.hintTimer.Enabled);

  SetOffer(game, HandPhase::PlayerTurn);
  RedrawOwnHand(game.form, game.table);
  RefreshAdvice(game);
  EXPECT_TRUE(game.form.hintButton.Visible);
  OnHintButtonClicked(game);
  ASSERT_TRUE(game.form.hintTimer.Enabled);
  EXPECT_FALSE(game.form.hintMark.Visible);
  for (int tick = 0; tick < 30 && game.form.hintTimer.Enabled; ++tick) OnHintSearchTick(game);
  ASSERT_TRUE(game.form.hintMark.Visible);
  EXPECT_EQ(game.form.hintMark.Left, game.form.handTiles[6].Left);  // 39, the seventh tile

  SetOffer(game, HandPhase::SeatTurn);
  RedrawOwnHand(game.form, game.table);
  RefreshAdvice(game);
  EXPECT_FALSE(game.form.hintMark.Visible);
  EXPECT_FALSE(game.form.hintButton.Visible);
}

// A hand changed while the hint is worked out drops the search instead of marking a stale tile.
TEST_F(TableAdvice, HintForAnotherHandIsDropped) {
  game.table.Hand[0] = "1112133132335152535555575839";
  SetOffer(game, HandPhase::PlayerTurn);
  OnHintButtonClicked(game);
  game.table.Hand[0] = "1112133132335152535555575838";
  for (int tick = 0; tick < 30 && game.form.hintTimer.Enabled; ++tick) OnHintSearchTick(game);
  EXPECT_FALSE(game.form.hintTimer.Enabled);
  EXPECT_FALSE(game.form.hintMark.Visible);
}

// The mark was kept for the tiles alone, so advice worked out before a new discard, a meld or a
// draw elsewhere stayed on screen for a position it was never worked out for.
TEST_F(TableAdvice, HintMarkBelongsToThePositionItWasWorkedOutFor) {
  struct Change {
    const char* what;
    std::function<void()> apply;
  };
  const Change changes[] = {
      {"a new discard in view", [this] { Discarded(0, "59"); }},
      {"a new meld in view",
       [this] {
         Melded(1, "17", 3);
         game.table.Hand[1] = "14151618343536373855";  // three tiles fewer, as after its discard
       }},
      {"fewer tiles left", [this] { game.table.WallLeft -= 4; }},
  };
  for (const Change& change : changes) {
    game.table.Hand[0] = "1112133132333951525355555758";
    SetOffer(game, HandPhase::PlayerTurn);
    game.table.WallLeft = 40;
    OnHintButtonClicked(game);
    for (int tick = 0; tick < 30 && game.form.hintTimer.Enabled; ++tick) OnHintSearchTick(game);
    ASSERT_TRUE(game.form.hintMark.Visible) << change.what;
    change.apply();
    RedrawOwnHand(game.form, game.table);
  RefreshAdvice(game);
    EXPECT_FALSE(game.form.hintMark.Visible) << change.what;
    EXPECT_TRUE(game.form.hintButton.Enabled) << change.what;  // asking again works it out anew
  }
}

// T acted wherever the puzzle was not shown, over the link-match and settings panels too.
TEST_F(TableAdvice, HintKeyActsOnlyThroughTheButtonOnScreen) {
  game.table.Hand[0] = "1112133132333951525355555758";
  SetOffer(game, HandPhase::PlayerTurn);
  RedrawOwnHand(game.form, game.table);
  RefreshAdvice(game);
  for (int panel : {0, 1}) {
    game.form.sidePanels[static_cast<std::size_t>(panel)].Visible = true;
    OnKeyDown(game, kHintKey);
    EXPECT_FALSE(game.form.hintTimer.Enabled) << "side panel " << panel;
    game.form.sidePanels[static_cast<std::size_t>(panel)].Visible = false;
  }
  OnKeyDown(game, kHintKey);
  EXPECT_TRUE(game.form.hintTimer.Enabled);
}

// The waits stayed above the hand after the settlement and the next-hand button, and the hint
// button after the player's own self-drawn win: nothing redrew the aids once the hand was over.
TEST_F(TableAdvice, AidsGoWhenTheHandEnds) {
  game.table.Hand[0] = "11121314151617181919";
  RedrawOwnHand(game.form, game.table);
  RefreshAdvice(game);
  ASSERT_TRUE(game.form.waitsCaption.Visible);
  SettleDrawnHand(game.play);
  EXPECT_FALSE(game.form.waitsCaption.Visible);
  EXPECT_FALSE(game.form.waitTiles[0].Visible);
  OnNextHandButtonClicked(game);
  EXPECT_FALSE(game.form.waitsCaption.Visible);

  game.table.Hand[0] = "1112131415161718191919";
  SetOffer(game, HandPhase::PlayerTurn, {.win = true});
  RedrawOwnHand(game.form, game.table);
  RefreshAdvice(game);
  ASSERT_TRUE(game.form.hintButton.Visible);
  SettleSelfDraw(game.play, 0);
  EXPECT_FALSE(game.form.hintButton.Visible);
}
}  // namespace
