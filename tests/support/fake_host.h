#pragma once
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "core/host.h"

class Game;
struct Timer;

// A host with a virtual clock: sleeping advances it and fires the Form's due timers; pumping
// events runs the scripted player. Everything the game asks of the platform is recorded.
class FakeHost final : public Host {
 public:
  void attach(Game& game) { game_ = &game; }

  void pumpEvents() override;
  void sleepMs(int ms) override;
  bool quitting() const override { return quitting_; }
  void requestQuit() override { quitting_ = true; }
  void playSound(std::string_view path) override { sounds.emplace_back(path); }
  void socketClose() override { socketEvents.emplace_back("close"); }
  void socketConnect(const std::string& host, int port) override {
    socketEvents.push_back("connect " + host + ":" + std::to_string(port));
  }
  void socketSend(std::string_view bytes) override { sent.emplace_back(bytes); }
  void openUrl(const std::string& url) override { openedUrls.push_back(url); }
  void minimizeWindow() override { minimized = true; }
  bool isMinimized() const override { return minimized; }
  void startWindowMove() override { ++windowMoves; }

  // Runs the virtual clock forward without a pause of the game's own.
  void advance(std::int64_t ms) { sleepMs(static_cast<int>(ms)); }
  std::int64_t now() const { return now_; }

  // Called on every pump; the scripted player reads the table and clicks.
  std::function<void(Game&)> onPump;
  std::int64_t pumps = 0;
  std::vector<std::string> sounds;
  std::vector<std::string> socketEvents;
  std::vector<std::string> sent;
  std::vector<std::string> openedUrls;
  bool minimized = false;
  int windowMoves = 0;

 private:
  void scheduleNewlyEnabled();
  Timer* nextDue(std::int64_t until);

  Game* game_ = nullptr;
  bool quitting_ = false;
  bool pumping_ = false;
  std::int64_t now_ = 0;
  std::map<Timer*, std::int64_t> due_;  // enabled timers and when they fire next
};
