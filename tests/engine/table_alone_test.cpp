// The table plays without any window: a Table, the engine, and an events object that only
// records what it is told.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/random.h"
#include "core/wall.h"
#include "engine/deal.h"
#include "engine/hand_driver.h"
#include "engine/table_play.h"

namespace {
class RecordingEvents final : public TableEvents {
 public:
  void drew(const Table& t, int) override { note(t, "drew"); }
  void drewReplacement(const Table& t, int, int) override { note(t, "replacement"); }
  void discarded(const Table& t) override { note(t, "discard"); }
  void melded(const Table& t, int, MeldKind, std::string_view) override { note(t, "meld"); }
  void offerChanged(const Table& t) override { note(t, "offer"); }
  void settled(const Table& t) override { note(t, "settled"); }

  int count(const std::string& what) const {
    int n = 0;
    for (const std::string& e : events) n += e == what ? 1 : 0;
    return n;
  }
  std::vector<std::string> events;
  // Moves told about a hand already settled. A kong's meld is shown once its replacement draw is
  // made, even when that draw wins: the kong itself came before the settlement.
  int afterSettlement = 0;

 private:
  void note(const Table& t, const char* what) {
    const std::string event = what;
    if (IsSettled(t) && event != "settled" && event != "meld") ++afterSettlement;
    events.emplace_back(what);
  }
};

struct AloneTable {
  explicit AloneTable(std::uint64_t seed) : random(seed), choices(random), play{table, events, choices} {
    ShuffleWall(table, random);
  }
  Pcg32Random random;
  ClassicChoices choices;
  RecordingEvents events;
  Table table;
  TablePlay play;
};

// Every move the hand makes is told once, nothing after its settlement, and the settlement moves
// the totals by its own values.
TEST(TableAlone, EveryHandIsToldMoveByMoveAndSettledOnce) {
  AloneTable a(2026);
  for (int hand = 0; hand < 300; ++hand) {
    if (hand > 0) PrepareNextHand(a.table, a.random);
    a.events.events.clear();
    const auto totalsBefore = a.table.Totals;
    const auto drawsBefore = a.table.Stats.draws;
    DealHand(a.table, a.random);
    StartHand(a.play);
    PlayToEnd(a.play);
    const Table& t = a.table;
    ASSERT_EQ(t.Phase, HandPhase::Settled) << "hand " << hand;
    EXPECT_EQ(a.events.count("settled"), 1) << "hand " << hand;
    EXPECT_EQ(a.events.afterSettlement, 0) << "hand " << hand;
    EXPECT_EQ(static_cast<std::uint64_t>(a.events.count("drew") + a.events.count("replacement")), t.Stats.draws - drawsBefore);
    int sum = 0;
    for (std::size_t s = 0; s < 4; ++s) {
      sum += t.LastSettlement[s];
      EXPECT_EQ(t.Totals[s] - totalsBefore[s], kPointsPerUnit * t.LastSettlement[s]) << "hand " << hand;
    }
    EXPECT_EQ(sum, 0) << "hand " << hand;
  }
}

// Answers outside what the table waits for change nothing: the player's seat in another seat's
// turn, and every answer on a settled hand.
TEST(TableAlone, AnswersOutsideTheirMomentChangeNothing) {
  AloneTable a(7);
  DealHand(a.table, a.random);
  for (HandPhase phase : {HandPhase::SeatTurn, HandPhase::Settled, HandPhase::Dealing}) {
    a.table.Phase = phase;
    const std::string hand(a.table.Hand[0].view());
    for (AnswerMove move : {AnswerMove::Pong, AnswerMove::Kong, AnswerMove::Pass, AnswerMove::Win, AnswerMove::Discard}) {
      const Answer answer{.move = move, .tile = TileCode(TileAt(hand, 1)), .position = 1};
      EXPECT_FALSE(AnswerQuestion(a.play, 0, a.play.run.serial, answer));
    }
    EXPECT_EQ(a.table.Phase, phase);
    EXPECT_EQ(a.table.Hand[0].view(), hand);
    EXPECT_EQ(a.table.DiscardCount, 0);
    EXPECT_TRUE(a.events.events.empty());
  }
}
}  // namespace
