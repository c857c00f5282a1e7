#pragma once
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "game/host.h"

class Game;
struct Timer;

// A host with a virtual clock: running it fires the Form's due timers and lets the player act
// every few virtual milliseconds, as the real event loop does. Everything the game asks of the
// platform is recorded.
class FakeHost final : public Host {
 public:
  // A run that lasts this long without its end has hung; the game is told to quit.
  static constexpr std::int64_t kHangMs = 60 * 60 * 1000;

  void attach(Game& game) { game_ = &game; }

  std::int64_t elapsedMs() const override { return now_; }
  int today() const override { return day; }
  void playSound(std::string_view path) override { sounds.emplace_back(path); }
  void socketClose() override { socketEvents.emplace_back("close"); }
  void socketConnect(const std::string& host, int port) override {
    socketEvents.push_back("connect " + host + ":" + std::to_string(port));
  }
  void socketSend(std::string_view bytes) override { sent.emplace_back(bytes); }
  void friendsOpen(const std::string& host, int port, const FriendsRequest& r) override {
    friendsCalls.push_back("open " + host + ":" + std::to_string(port) + (r.create ? " create " : " join ") + r.code);
  }
  void friendsStart() override { friendsCalls.emplace_back("start"); }
  void friendsAnswer(AnswerMove move, std::string_view tile, std::uint32_t) override {
    friendsCalls.push_back(std::string("answer ") + MoveName(move) + (tile.empty() ? "" : " ") +
                           std::string(tile));
  }
  void friendsClose() override { friendsCalls.emplace_back("close"); }
  void openUrl(const std::string& url) override { openedUrls.push_back(url); }
  void minimizeWindow() override { minimized = true; }
  bool isMinimized() const override { return minimized; }
  void startWindowMove() override { ++windowMoves; }

  // Runs the virtual clock forward, firing due timers; the player does not act.
  void advance(std::int64_t ms);
  std::int64_t now() const { return now_; }
  // Runs the virtual clock, the player acting, until `done` holds or `ms` have passed (ms < 0:
  // up to kHangMs, after which the run has hung). Events due at the same moment still run.
  void run(std::int64_t ms, const std::function<bool(const Game&)>& done = nullptr);
  // The hand in play, played on to its settlement's last pause.
  void playHand();

  // The player: called every playerStepMs of virtual time while the clock runs.
  std::function<void(Game&)> onPump;
  int playerStepMs = 10;
  std::int64_t playerMoments = 0;
  bool hung = false;  // a run without a deadline did not end within kHangMs
  std::vector<std::string> sounds;
  std::vector<std::string> socketEvents;
  std::vector<std::string> sent;
  std::vector<std::string> openedUrls;
  std::vector<std::string> friendsCalls;
  bool minimized = false;
  int windowMoves = 0;
  int day = 20437;  // 2025-12-15

 private:
  // One step of virtual time: the next due timer, or the clock moved on to the player's moment
  // (who then acts) or to `until`.
  void step(std::int64_t until);

  void scheduleNewlyEnabled();
  // A pause holds the table's timers where they were: they fire as much later as it lasted.
  void followPause();
  Timer* nextDue(std::int64_t until);
  bool fireDueTimer(std::int64_t until);
  void letPlayerAct();

  Game* game_ = nullptr;
  std::int64_t now_ = 0;
  std::int64_t nextPlayerAt_ = 0;
  std::map<Timer*, std::int64_t> due_;  // enabled timers and when they fire next
  std::map<Timer*, int> starts_;        // their starts when last scheduled
  std::optional<std::int64_t> pausedAt_;
  std::vector<Timer*> held_;
};
