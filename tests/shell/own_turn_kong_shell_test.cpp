#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QTimer>

#include "game/game.h"
#include "core/hand_ops.h"
#include "game/startup.h"
#include "game/hand_pace.h"
#include "shell/click.h"
#include "shell/real_window_test.h"
#include "support/table_invariants.h"
#include "support/table_setup.h"

namespace {
// The player's own kong on the real host. The replacement draw pauses inside the kong button's
// handler; the real host used to end the outer wait for the player's answer there, because its
// condition held for the length of the kong, so seat 1 drew while the player still had to
// discard.
class OwnTurnKongShellTest : public RealWindowTest<Pcg32Random> {
 protected:
  OwnTurnKongShellTest() : RealWindowTest(3) {
    OnWindowLoad(game);
    SetUpTable(game,
               {"17171711121331323351525359", "11121314151618193335373955", "31353637383951525354555658",
                "12131415161819323334363859"},
               {"17", "39", "38", "36"}, 0);
    game.table.Wall[106] = "18";
    window.syncFromForm();
    window.show();
  }

  // Presses kong when offered, passes every claim, and takes its time over each discard, so a
  // table that moves on without it shows.
  void PlayerMoment() {
    for (const std::string& fault : {TileHeldTwice(game), HandSizeAgainstMelds(game), TwoSeatsDueToDiscard(game)}) {
      if (!fault.empty() && violation.empty()) violation = fault;
    }
    if (widget(game.form.kongButton).isVisible()) return Click(widget(game.form.kongButton));
    if (widget(game.form.passButton).isVisible()) return Click(widget(game.form.passButton));
    if (!IsDueToDiscard(game.table.Hand[0].size())) return dueFor.invalidate();
    if (!dueFor.isValid()) return dueFor.start();
    if (dueFor.elapsed() >= kThinkingMs) Click(widget(game.form.handTiles[0]));
  }

  static constexpr int kThinkingMs = 400;  // five of the table's pauses at this speed
  QElapsedTimer dueFor;
  std::string violation;
};

TEST_F(OwnTurnKongShellTest, TableWaitsForTheDiscardAfterThePlayersKong) {
  QTimer player;
  QObject::connect(&player, &QTimer::timeout, [this] { PlayerMoment(); });
  player.start(5);
  const auto settlements = game.table.Stats.settlements;
  PlayDealtHand(game);
  playHand();
  EXPECT_EQ(violation, "");
  EXPECT_EQ(KongCount(game.table, 0), 1);
  EXPECT_EQ(game.table.Stats.settlements, settlements + 1);
  EXPECT_EQ(SettlementOfALosingHand(game), "");
}
}  // namespace
