#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "netplay/answer_move.h"

class Game;

// A table with friends on the game's server, as the window asks for it.
struct FriendsRequest {
  std::string name;
  std::string code;  // the table to join, or the code wanted for a new one
  bool create = false;
  bool strong = false;    // the computer seats play the strong rule
  int answerSeconds = 20;  // before the classic rule answers for a player
  int speed = -1;          // a new table's pace, as the speed bar gives it; -1: the server's
  std::string installId;   // the member's, so the server can keep the table's results
  std::string member;
};

// What a wait is waiting for; checked whenever an event has been handled. nullptr: only the
// deadline or the program's end.
using WaitDone = bool (*)(const Game&);

// The only door from the game to the platform. QtHost drives a real window; FakeHost gives tests
// a virtual clock and scripted answers.
class Host {
 public:
  virtual ~Host() = default;

  // Lets clicks, key presses, timer ticks and socket events run until `done` holds, `ms` have
  // passed (ms < 0: no deadline) or the program is closing. The condition is tested again each
  // time a run of events returns here, so one that held only inside a nested handler (a wait
  // started by a click during this one) does not end this wait. Events already pending run even
  // when the time is up. Written once for every host.
  void wait(int ms, WaitDone done);
  std::int64_t waitsStarted() const { return waitsStarted_; }
  // Set once the program is closing: every wait returns at once and the turn loop stops. Asked
  // between all steps of play, so a plain flag rather than a call through the door.
  bool quitting() const { return quitting_; }
  // A monotonic clock in milliseconds, so a wait cut short by a pause knows what is left of it.
  virtual std::int64_t elapsedMs() const;
  // The local calendar day, counted in days from 1970-01-01.
  virtual int today() const;
  virtual void requestQuit() { quitting_ = true; }

  // Asynchronous playback of a WAV file by path relative to the data folder; a missing file is
  // silent.
  virtual void playSound(std::string_view relativePath) = 0;

  // The announcement socket. Events come back through the game's socket handlers.
  virtual void socketClose() = 0;
  virtual void socketConnect(const std::string& host, int port) = 0;
  virtual void socketSend(std::string_view bytes) = 0;

  // The table with friends on the game's server. Its news comes back through the handlers of
  // game/friends_table.h and the table's events; a host without a network keeps it closed.
  virtual void friendsOpen(const std::string& /*host*/, int /*port*/, const FriendsRequest&) {}
  virtual void friendsStart() {}
  virtual void friendsAnswer(AnswerMove, std::string_view /*tile*/) {}
  virtual void friendsClose() {}

  // Opens an http or https address in the desktop's browser; never through a shell.
  virtual void openUrl(const std::string& url) = 0;

  // Window effects.
  virtual void minimizeWindow() = 0;
  virtual bool isMinimized() const = 0;
  virtual void startWindowMove() = 0;

 protected:
  static constexpr std::int64_t kNoDeadline = -1;

  // The game whose state the waits' conditions read.
  void watch(const Game& game) { watched_ = &game; }
  // Runs the platform's events until the innermost wait has ended (asked through
  // innermostWaitEnded after each event) or the deadline on elapsedMs()'s clock has come.
  virtual void runEvents(std::int64_t deadline) = 0;
  bool innermostWaitEnded() const;

 private:
  bool ended(WaitDone done) const;

  bool quitting_ = false;
  const Game* watched_ = nullptr;
  std::vector<WaitDone> waits_;  // innermost last
  std::int64_t waitsStarted_ = 0;
};
