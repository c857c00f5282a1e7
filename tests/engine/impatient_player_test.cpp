// A seeded random player who clicks whatever is on the table at random moments of the virtual
// clock, inside every pause, while the table checks its invariants after every event.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "core/game.h"
#include "core/hand_ops.h"
#include "core/random.h"
#include "engine/controls.h"
#include "engine/hand_start.h"
#include "engine/table_keys.h"
#include "rules/discard_choice.h"
#include "support/table_invariants.h"
#include "scoring/settlement.h"
#include "sidegames/keys.h"
#include "support/game_fixture.h"
#include "support/temp_work_dir.h"
#include "view/chrome.h"

namespace {
constexpr std::int64_t kHandTimeLimitMs = 30 * 60 * 1000;

long ImpatientHands() {
  const char* env = std::getenv("MAJIANG_IMPATIENT_HANDS");
  return env != nullptr ? std::atol(env) : 10000;
}

class ImpatientPlayer {
 public:
  explicit ImpatientPlayer(std::uint64_t seed) : dice_(seed) {}

  // One moment of the player: look, perhaps click, look again.
  void Moment(Game& g) {
    ++moments;
    if (!violation.empty() || dice_.Next() > kClickChance) return;
    Check(g, "before a click");
    const int meldsBefore = MeldCount(g, 0);
    const bool waitingBefore = IsWaiting(g.Hand[0].size());
    const int discarderBefore = g.LastDiscarder;
    ClickSomething(g);
    ++clicks;
    // A pong or kong of a discard is only ever made on another seat's tile.
    if (MeldCount(g, 0) > meldsBefore && waitingBefore && discarderBefore == 0) {
      violation = "the player claimed the own discard " + std::string(g.LastDiscard.view());
    }
    Check(g, "after a click");
  }

  void Check(const Game& g, const char* when) {
    if (!violation.empty()) return;
    for (const std::string& fault : {TileHeldTwice(g), HandSizeAgainstMelds(g), TwoSeatsDueToDiscard(g)}) {
      if (!fault.empty()) {
        violation = fault + " (" + when + ")";
        return;
      }
    }
  }

  long moments = 0;
  long clicks = 0;
  std::string violation;

 private:
  static constexpr float kClickChance = 0.25F;

  int Pick(int n) { return static_cast<int>(dice_.Next() * static_cast<float>(n)) % n; }

  // Mostly what the table shows: a tile, or one of the claim buttons on screen, chosen at random
  // so that wins are passed as often as taken. Now and then a claim button that is not on
  // screen: a click queued before the window caught up with the table reaches its handler all
  // the same. And the keys, the pause key among them.
  void ClickSomething(Game& g) {
    Form& f = g.form;
    const int choice = Pick(22);
    if (choice < 8) return OnHandTileClicked(g, TileToClick(g, Pick(14)));
    std::array<Control*, 4> claims = {&f.pongButton, &f.kongButton, &f.passButton, &f.winButton};
    if (choice < 16) {
      const auto shownEnd = std::partition(claims.begin(), claims.end(), [](Control* c) { return c->Enabled; });
      const int shown = static_cast<int>(shownEnd - claims.begin());
      if (shown > 0) claims[static_cast<std::size_t>(Pick(shown))]->onClick(g, -1);
      return;
    }
    switch (choice) {
      case 16: return claims[static_cast<std::size_t>(Pick(4))]->onClick(g, -1);
      case 17: {
        Control* const buttons[] = {&f.shuffleButton, &f.dealButton, &f.nextHandButton};
        Control& button = *buttons[Pick(3)];
        if (button.Enabled) button.onClick(g, -1);
        return;
      }
      case 18: return TabClick[Pick(4)](g, 0);
      case 20: return OnKeyDown(g, kTableKeys[static_cast<std::size_t>(Pick(static_cast<int>(kTableKeys.size())))]);
      case 21: return OnKeyDown(g, kKeyF3);  // pause, or resume
      default: return OnHandTileMouseMove(g, Pick(14), dice_.Next() * 900, dice_.Next() * 1200);
    }
  }

  static constexpr std::array<int, 8> kTableKeys = {kKeyF2, kKeyLeft, kKeyRight, kKeyEnter, 'P', 'K', 'H', kKeyEscape};

  // Mostly the tile the computer seats would throw, so the hand gets close to a win and the
  // offers come; otherwise any tile.
  int TileToClick(const Game& g, int anyTile) {
    if (!IsDueToDiscard(g.Hand[0].size()) || dice_.Next() > kSensibleDiscard) return anyTile;
    return ChooseDiscard(g.Hand[0], dice_) - 1;
  }

  static constexpr float kSensibleDiscard = 0.75F;
  Pcg32Random dice_;
};

// Every next hand saves the score file, so the test keeps its own working folder.
class ImpatientPlayerTest : public GameFixture {
 protected:
  TempWorkDir workDir;
};

TEST_F(ImpatientPlayerTest, ClicksAtAnyMomentNeverBreakTheTable) {
  Pcg32Random seeded(9);
  Game g(seeded, host);
  host.attach(g);
  g.QuadPatterns = MakeQuadPatterns();
  g.TileImagePath = MakeTileImagePaths();
  ImpatientPlayer player(2026);
  host.onPump = [&player](Game& game) { player.Moment(game); };
  Pcg32Random speeds(7);
  OnShuffleButtonClicked(g);
  const long hands = ImpatientHands();
  const auto started = std::chrono::steady_clock::now();
  for (long hand = 0; hand < hands; ++hand) {
    if (hand > 0 && g.form.nextHandButton.Enabled) OnNextHandButtonClicked(g);
    ChooseTab(g, 0);
    g.form.speedBar.Value = 1 + static_cast<int>(speeds.Next() * 6);
    const auto settlementsBefore = g.stats.settlements;
    const auto start = host.now();
    OnDealButtonClicked(g);
    ASSERT_EQ(player.violation, "") << "hand " << hand;
    ASSERT_FALSE(host.hung) << "hand " << hand;
    ASSERT_LT(host.now() - start, kHandTimeLimitMs) << "hand " << hand;
    ASSERT_EQ(g.HandOver, 1) << "hand " << hand;
    ASSERT_EQ(g.stats.settlements, settlementsBefore + 1) << "hand " << hand;
    ASSERT_EQ(SettlementOfALosingHand(g), "") << "hand " << hand;
    // The host records every sound and socket call: a million hands would keep gigabytes of them.
    host.sounds.clear();
    host.socketEvents.clear();
  }
  // Printed for the long soak, which reports its pace; nothing here depends on it.
  const std::chrono::duration<double> seconds = std::chrono::steady_clock::now() - started;
  std::printf("impatient player: %ld hands in %.1f seconds, %ld moments, %ld clicks, 0 violations\n", hands,
              seconds.count(), player.moments, player.clicks);
}
}  // namespace
