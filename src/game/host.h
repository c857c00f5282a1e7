#pragma once
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/answer_move.h"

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

// The only door from the game to the platform. QtHost drives a real window; FakeHost gives tests
// a virtual clock and scripted answers.
class Host {
 public:
  virtual ~Host() = default;

  // Set once the program is closing: the hand stops being stepped and the event loop ends.
  bool quitting() const { return quitting_; }
  // A monotonic clock in milliseconds: the friends' table's answer countdown reads it.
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
  // The answer to the ask numbered `serial`.
  virtual void friendsAnswer(AnswerMove, std::string_view /*tile*/, std::uint32_t /*serial*/) {}
  virtual void friendsClose() {}

  // Opens an http or https address in the desktop's browser; never through a shell.
  virtual void openUrl(const std::string& url) = 0;

  // Window effects.
  virtual void minimizeWindow() = 0;
  virtual bool isMinimized() const = 0;
  virtual void startWindowMove() = 0;

 private:
  bool quitting_ = false;
};
