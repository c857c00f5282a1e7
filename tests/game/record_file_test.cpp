/*
 * Follows the player's record from the settlement of a hand, through saving, loading and parsing
 * its text, to the page that shows and resets it, and checks the stored sound setting as well.
 * Several tests play whole hands: a callback run by the fake host presses the player's buttons
 * until the hand settles, which updates the record in memory and on disk. Tests that need a stored
 * file write it before building the table, because window load reads it.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>

#include "game/game.h"
#include "core/random.h"
#include "game/startup.h"
#include "game/controls.h"
#include "game/hand_start.h"
#include "scoring/settlement.h"
#include "game/keys.h"
#include "storage/player_prefs.h"
#include "storage/record_file.h"
#include "support/fake_host.h"
#include "support/game_fixture.h"
#include "game/player_page.h"
#include "game/sound.h"
#include "console/selfplay.h"

namespace {
// Binary mode keeps line ends as they are, so contents compare byte for byte. A missing file reads
// as an empty text.
std::string ReadAll(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

// The temporary stream closes at the end of the statement, so the file is complete when the next
// line runs.
void WriteAll(const std::string& path, const std::string& text) { std::ofstream(path, std::ios::binary) << text; }

// A loaded game with a fixed seed, so the same hands come up on each run.
struct PlayedTable : SeededGame {
  PlayedTable() : SeededGame(31) {
    OnWindowLoad(game);
    game.form.speedBar.Value = 4;
  }
};

// Takes every win and pong it is offered, throws the first tile; wins, losses and drawn hands
// all come in a few dozen hands.
void EagerPlayer(Game& g) {
  // The order is the player's strategy: a win goes before a kong or pong offered on the same tile,
  // and passing comes after all claims. Each call makes at most one move and relies on being
  // called again for the next.
  if (g.form.winButton.Enabled) return OnWinButtonClicked(g);
  if (g.form.kongButton.Enabled) return OnKongButtonClicked(g);
  if (g.form.pongButton.Enabled) return OnPongButtonClicked(g);
  if (g.form.passButton.Enabled) return OnPassButtonClicked(g);
  // With no button enabled, a tile is thrown only when the hand is due to discard; at other times
  // the call does nothing.
  if (PlayerMustDiscard(g.table)) OnHandTileClicked(g, 0);
}

TEST(PlayerRecordFile, RecordOfAScriptedRunMatchesItsSettlements) {
  PlayedTable t;
  t.host.onPump = EagerPlayer;
  PlayerRecord expected;
  long wins = 0, streak = 0;
  OnShuffleButtonClicked(t.game);
  for (int hand = 0; hand < 60; ++hand) {
    // Splits the run into two day entries of 30 hands each.
    if (hand == 30) t.host.day += 1;  // the run goes past midnight
    // The first hand follows the shuffle before the loop, so only later ones need this button.
    if (hand > 0) OnNextHandButtonClicked(t.game);
    OnDealButtonClicked(t.game);
    t.host.playHand();
    ASSERT_TRUE(IsSettled(t.game.table));
    // Counted here from the settlement's own boxes, apart from the record's arithmetic.
    const std::array<int, 4> v = t.game.table.LastSettlement;
    // Six or more in a box marks a self-drawn win, as in {6, -2, -2, -2}. When another seat has
    // won that way, the player's loss was not caused by a discard and must not count as dealt in.
    const bool otherSelfDraw = v[1] >= 6 || v[2] >= 6 || v[3] >= 6;
    ++expected.hands;
    // The comparisons add 0 or 1, so each hand lands in at most one of these four counters.
    expected.selfDrawWins += v[0] >= 6;
    expected.discardWins += v[0] > 0 && v[0] < 6;
    expected.dealtIn += v[0] < 0 && !otherSelfDraw;
    expected.drawnHands += v == std::array<int, 4>{};
    // A box unit is worth 50 points, so 6 makes 300. The first hand sets the best even when it is
    // a loss; a maximum taken from the starting 0 would hide a negative best.
    expected.bestHand = hand == 0 ? 50 * v[0] : std::max(expected.bestHand, 50L * v[0]);
    wins += v[0] > 0;
    // A drawn hand ends the streak just as a loss does.
    streak = v[0] > 0 ? streak + 1 : 0;
    expected.longestStreak = std::max(expected.longestStreak, streak);
    expected.streak = streak;
    // An entry is opened by the first hand of a day, so days without play leave none.
    if (expected.days.empty() || expected.days.back().day != t.host.day) expected.days.push_back({t.host.day, 0, 0, 0});
    ++expected.days.back().hands;
    expected.days.back().wins += v[0] > 0;
    expected.days.back().points += 50 * v[0];
  }
  EXPECT_EQ(t.game.record, expected);
  EXPECT_GT(expected.selfDrawWins + expected.discardWins, 0);
  EXPECT_GT(expected.dealtIn, 0);
  // Sixty settlements for sixty hands shows that none was settled twice.
  EXPECT_EQ(t.game.table.Stats.settlements, 60U);

  PlayerRecord reloaded;
  EXPECT_EQ(LoadRecordFile(reloaded), RecordLoad::Loaded);
  EXPECT_EQ(reloaded, expected);
  EXPECT_NE(t.game.form.recordSummary.Caption.find("已玩局数：60"), std::string::npos);
}

TEST(PlayerRecordFile, SelfPlayHandsAreNotThePlayers) {
  PlaySelfPlay(20, 5);
  EXPECT_FALSE(std::filesystem::exists(kRecordFile));
}

TEST(PlayerRecordFile, DamagedTextsAreRefused) {
  PlayerRecord r;
  r.hands = 5;
  r.selfDrawWins = 1;
  r.discardWins = 1;
  r.dealtIn = 1;
  r.drawnHands = 1;
  r.bestHand = 400;
  r.streak = 1;
  r.longestStreak = 2;
  // The figures agree with each other: 2 + 3 hands make the 5 above, and the two daily wins match
  // one self-drawn win and one on a discard.
  r.days = {{20400, 2, 1, 100}, {20437, 3, 1, -50}};
  const std::string good = RecordText(r);
  // The undamaged text must be accepted first, or the refusals below would prove nothing about the
  // damage.
  ASSERT_EQ(ParseRecord(good), r);
  const std::string damaged[] = {
      "",
      "garbage\n",
      good.substr(0, good.size() / 2) + "\x01\x02",
      good + "hands 7\nextra 1\n",
      good + "day 20300 1 0 0\n",                      // days out of order
      good + "day 20500 1 2 0\n",                      // more wins than hands that day
      "majiang record 1\nhands 2\nselfDrawWins 3\n",   // more wins than hands
      "majiang record 1\nhands -1\n",
      "majiang record 1\nhands 99999999999999999999999\n",
      "majiang record 1\nhands 3x\n",
  };
  for (const std::string& text : damaged) EXPECT_FALSE(ParseRecord(text).has_value()) << text;
}

// The side games' bests joined the record later: a file written before them reads as no side game
// won yet, and a file with them keeps them.
TEST(PlayerRecordFile, SideGameBestsReadBackAndOlderFilesStillRead) {
  const std::string older =
      "majiang record 1\nhands 3\nselfDrawWins 1\ndiscardWins 0\ndealtIn 1\ndrawnHands 1\nbestHand 300\n"
      "streak 0\nlongestStreak 1\nday 20400 3 1 150\n";
  const std::optional<PlayerRecord> read = ParseRecord(older);
  ASSERT_TRUE(read.has_value());
  EXPECT_EQ(read->hands, 3);
  EXPECT_EQ(read->bestLinkSecondsLeft, 0);
  for (int set = 0; set < 3; ++set) EXPECT_EQ(BestPuzzleSeconds(*read, set), 0);

  PlayerRecord r = *read;
  // The two kinds of best run in opposite directions: this one keeps the most seconds left, the
  // puzzle keeps the fewest seconds used.
  EXPECT_TRUE(KeepBestLink(r, 120));
  EXPECT_FALSE(KeepBestLink(r, 90)) << "fewer seconds left is no better";
  EXPECT_TRUE(KeepBestPuzzle(r, 1, 200));
  EXPECT_TRUE(KeepBestPuzzle(r, 1, 150));
  EXPECT_FALSE(KeepBestPuzzle(r, 1, 180)) << "a slower board is no better";
  EXPECT_TRUE(KeepBestPuzzle(r, 2, 0)) << "a board won at once still counts";
  EXPECT_EQ(ParseRecord(RecordText(r)), r);
  EXPECT_EQ(r.bestLinkSecondsLeft, 120);
  EXPECT_EQ(BestPuzzleSeconds(r, 0), 0);
  EXPECT_EQ(BestPuzzleSeconds(r, 1), 150);
  // Zero means that no board of the set has been won, so a win at 0 seconds is kept as 1.
  EXPECT_EQ(BestPuzzleSeconds(r, 2), 1);
  EXPECT_FALSE(ParseRecord(RecordText(r) + "bestPuzzleDots -5\n").has_value());
}

TEST(PlayerRecordFile, ADamagedFileIsSetAsideAndTheGameGoesOn) {
  WriteAll("majiang.ini", "");
  WriteAll(kRecordFile, "majiang record 1\nhands banana\n");
  PlayedTable t;
  // Taken after loading and before the hand, so the comparison below sees only what the hand does.
  const std::string scoreFile = ReadAll("majiang.ini");
  EXPECT_EQ(t.game.record, PlayerRecord{});
  EXPECT_FALSE(std::filesystem::exists(kRecordFile));
  // The refused text is kept unchanged under another name, which leaves the record's own name free
  // for the next save.
  EXPECT_EQ(ReadAll(kDamagedRecordFile), "majiang record 1\nhands banana\n");

  t.host.onPump = EagerPlayer;
  OnShuffleButtonClicked(t.game);
  OnDealButtonClicked(t.game);
    t.host.playHand();
  EXPECT_TRUE(IsSettled(t.game.table));
  EXPECT_EQ(ReadAll("majiang.ini"), scoreFile) << "the record never writes the score file";
  // The hand just played has started a fresh file that loads normally.
  PlayerRecord reloaded;
  EXPECT_EQ(LoadRecordFile(reloaded), RecordLoad::Loaded);
  EXPECT_EQ(reloaded.hands, 1);
}

TEST(PlayerRecordFile, AnUnwritableRecordNeverStopsAHand) {
  // A directory of that name makes opening the file for writing fail, while the record in memory
  // still has to count the hand.
  std::filesystem::create_directory(kRecordFile);  // a folder where the file should be
  PlayedTable t;
  t.host.onPump = EagerPlayer;
  OnShuffleButtonClicked(t.game);
  OnDealButtonClicked(t.game);
    t.host.playHand();
  EXPECT_TRUE(IsSettled(t.game.table));
  EXPECT_EQ(t.game.record.hands, 1);
}

TEST(PlayerRecordPage, ResetAsksFirstThenClearsRecordAndFile) {
  PlayedTable t;
  // Fills the record directly with one self-drawn win, so no hand has to be played.
  RecordHand(t.game.record, {6, -2, -2, -2}, t.host.day);
  SaveRecordFile(t.game.record);
  OnRecordButtonClicked(t.game, -1);
  EXPECT_TRUE(t.game.form.recordFrame.Visible);
  OnRecordResetClicked(t.game, -1);
  EXPECT_TRUE(t.game.form.recordConfirm.Visible);
  EXPECT_EQ(t.game.record.hands, 1) << "nothing is cleared before the answer";
  OnRecordResetNoClicked(t.game, -1);
  EXPECT_FALSE(t.game.form.recordConfirm.Visible);
  EXPECT_EQ(t.game.record.hands, 1);
  // The No answer closed the question, so it has to be asked again before Yes.
  OnRecordResetClicked(t.game, -1);
  OnRecordResetYesClicked(t.game, -1);
  EXPECT_EQ(t.game.record, PlayerRecord{});
  PlayerRecord reloaded;
  // The result is not checked: whether the file is gone or holds an empty record, what is read
  // must be blank.
  LoadRecordFile(reloaded);
  EXPECT_EQ(reloaded, PlayerRecord{});
  OnRecordCloseClicked(t.game, -1);
  EXPECT_FALSE(t.game.form.recordFrame.Visible);
}

TEST(PlayerSound, MuteSilencesEverySoundAndIsRemembered) {
  {
    PlayedTable t;
    ASSERT_TRUE(t.game.settings.soundOn);
    // Key codes for letters match their capitals, so this is the M key.
    OnKeyDown(t.game, 'M');
    EXPECT_FALSE(t.game.settings.soundOn);
    t.host.onPump = EagerPlayer;
    OnShuffleButtonClicked(t.game);
    OnDealButtonClicked(t.game);
    t.host.playHand();
    EXPECT_EQ(t.host.sounds, std::vector<std::string>{});
    EXPECT_NE(t.game.form.soundButton.Caption.find("关"), std::string::npos);
  }
  PlayedTable next;
  EXPECT_FALSE(next.game.settings.soundOn);
  // Starts from the remembered mute, so one click turns the sound on again, and the third table
  // shows that this was saved too.
  OnSoundButtonClicked(next.game, -1);
  PlayedTable third;
  EXPECT_TRUE(third.game.settings.soundOn);
}

TEST(PlayerSound, ADamagedPreferencesFileKeepsTheSoundOn) {
  WriteAll(kPlayerPrefsFile, "sound = loud\nserverHost = elsewhere\n");
  PlayedTable t;
  EXPECT_TRUE(t.game.settings.soundOn);
  EXPECT_NE(t.game.settings.serverHost, "elsewhere") << "the player's file holds only the player's keys";
}
}  // namespace
