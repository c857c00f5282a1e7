// A hand in play is its deal and the answers given so far: the same deal, answered alike, stands
// at the same place, question by question, and ends in the same settlement.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "advice/strong_play.h"
#include "core/random.h"
#include "core/wall.h"
#include "engine/deal.h"
#include "engine/hand_driver.h"
#include "engine/table_play.h"

namespace {
// What the hand has come to: every seat's tiles and melds, the discards, the wall and the totals.
std::string Where(const Table& t, const HandRun& run) {
  std::string s = std::to_string(static_cast<int>(t.Phase)) + " wait " + std::to_string(static_cast<int>(run.wait));
  for (std::size_t seat = 0; seat < 4; ++seat) {
    s += " | " + std::string(t.Hand[seat].view()) + " melds " + std::to_string(t.Melds[seat].count) + "/" +
         std::to_string(t.Melds[seat].kongs) + " total " + std::to_string(t.Totals[seat]);
  }
  for (int d = 0; d < t.DiscardCount; ++d) s += " " + std::string(t.Discards[static_cast<std::size_t>(d)].view());
  return s + " wall " + std::to_string(t.WallPos) + "/" + std::to_string(t.WallLeft) + "/" + std::to_string(t.KongDraws);
}

// One table whose seat 0 a person answers and whose other seats the rules answer.
struct PersonTable {
  explicit PersonTable(std::uint64_t seed, std::array<int, 2> strongSeats)
      : random(seed),
        choices(random, PlaysOf(strongSeats)),
        play(table, events, choices, /*waitsFor=*/1, /*paced=*/true) {
    table.CurrentSeat = SeatFromDraw(random.Next());
    ShuffleWall(table, random);
    DealHand(table, random);
  }
  static SeatPlays PlaysOf(std::array<int, 2> strongSeats) {
    SeatPlays plays{};
    for (int s : strongSeats) plays[static_cast<std::size_t>(s)] = SeatPlay::Strong;
    return plays;
  }
  // Resumes every pause: the positions are compared at the person's questions.
  void RunToQuestion() {
    while (play.run.wait == HandWait::Pause) ResumeAfterPause(play);
  }

  Pcg32Random random;
  AdvisedChoices choices;
  SilentEvents events;
  Table table;
  TablePlay play;
};

// A person who picks at random among what each question allows, passes included.
Answer RandomAnswer(const Question& q, const Table& t, Pcg32Random& dice) {
  std::vector<Answer> allowed;
  for (AnswerMove move : {AnswerMove::Win, AnswerMove::Kong, AnswerMove::Pong, AnswerMove::Pass}) {
    const Answer a = MoveAnswer(move);
    if (Allows(q, a, t)) allowed.push_back(a);
  }
  const std::string_view hand = t.Hand[static_cast<std::size_t>(q.seat)].view();
  for (std::size_t i = 0; q.discard && i + 1 < hand.size(); i += 2) {
    allowed.push_back({.move = AnswerMove::Discard, .tile = TileCode(hand.substr(i, 2)), .position = 0});
  }
  return allowed[dice.NextU32() % allowed.size()];
}

TEST(HandRebuild, TheSameDealAnsweredAlikeStandsAlikeAtEveryQuestionAndEndsAlike) {
  for (std::uint64_t seed = 1; seed <= 60; ++seed) {
    PersonTable played(seed, {1, 3});
    Pcg32Random dice(seed * 7919);
    std::vector<Answer> answers;
    std::vector<std::string> positions;
    StartHand(played.play);
    for (played.RunToQuestion(); played.play.run.wait == HandWait::Answer; played.RunToQuestion()) {
      positions.push_back(Where(played.table, played.play.run));
      const Question& q = played.play.run.question;
      const Answer a = RandomAnswer(q, played.table, dice);
      answers.push_back(a);
      ASSERT_TRUE(AnswerQuestion(played.play, 0, q.serial, a)) << "seed " << seed;
    }
    ASSERT_EQ(played.table.Phase, HandPhase::Settled) << "seed " << seed;

    PersonTable rebuilt(seed, {1, 3});
    StartHand(rebuilt.play);
    for (std::size_t i = 0; i < answers.size(); ++i) {
      rebuilt.RunToQuestion();
      ASSERT_EQ(Where(rebuilt.table, rebuilt.play.run), positions[i]) << "seed " << seed << ", question " << i;
      ASSERT_TRUE(AnswerQuestion(rebuilt.play, 0, rebuilt.play.run.question.serial, answers[i]));
    }
    rebuilt.RunToQuestion();
    EXPECT_EQ(Where(rebuilt.table, rebuilt.play.run), Where(played.table, played.play.run)) << "seed " << seed;
    EXPECT_EQ(rebuilt.table.LastSettlement, played.table.LastSettlement) << "seed " << seed;
  }
}

// A stopped hand ends where it stands: its frames are given back, and a new hand starts afresh.
TEST(HandRebuild, AHandStoppedMidwayLeavesNothingRunning) {
  PersonTable t(5, {1, 2});
  StartHand(t.play);
  ASSERT_NE(t.play.run.wait, HandWait::Nothing);
  StopHand(t.play);
  const std::string stoppedAt = Where(t.table, t.play.run);
  EXPECT_EQ(t.play.run.wait, HandWait::Nothing);
  EXPECT_FALSE(t.play.run.hand.has_value());
  EXPECT_FALSE(AnswerQuestion(t.play, 0, t.play.run.serial, MoveAnswer(AnswerMove::Pass)));
  ResumeAfterPause(t.play);
  EXPECT_EQ(Where(t.table, t.play.run), stoppedAt);
}
}  // namespace
