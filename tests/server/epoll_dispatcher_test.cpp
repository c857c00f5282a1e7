// The server's own event loop: timers stopped or set again by others of the same turn, a
// repeating zero timer beside the rest, sockets read and written through their notifiers, and
// a wake from another thread. Each case runs on a thread whose loop is the server's.
#include <gtest/gtest.h>
#include <sys/socket.h>
#include <unistd.h>

#include <QEventLoop>
#include <QSocketNotifier>
#include <QThread>
#include <QTimer>
#include <atomic>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "server/program/epoll_dispatcher.h"

namespace {
using LoopCase = std::function<void(QEventLoop&, std::vector<std::string>&)>;

// `body` sets the case up on the thread; the loop runs until it quits (a minute at most, so
// a fault fails the case instead of hanging the run). `fromOutside`, if any, runs on the calling
// thread once the loop runs. What it saw is returned.
std::vector<std::string> OnEpollLoop(const LoopCase& body, const LoopCase& fromOutside = nullptr) {
  std::vector<std::string> seen;
  std::atomic<QEventLoop*> running{nullptr};
  std::unique_ptr<QThread> thread(QThread::create([&] {
    QEventLoop loop;
    QTimer::singleShot(60'000, &loop, [&] {
      seen.push_back("gave up");
      loop.quit();
    });
    body(loop, seen);
    running = &loop;
    loop.exec();
  }));
  thread->setEventDispatcher(new EpollDispatcher);
  thread->start();
  if (fromOutside) {
    while (running == nullptr) QThread::yieldCurrentThread();
    fromOutside(*running, seen);
  }
  thread->wait();
  return seen;
}

struct SocketPair {
  SocketPair() { socketpair(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK, 0, ends); }
  ~SocketPair() {
    close(ends[0]);
    close(ends[1]);
  }
  int ends[2] = {-1, -1};
};

TEST(EpollDispatcher, ATimerStoppedByAnotherOfTheSameTurnDoesNotFire) {
  const auto seen = OnEpollLoop([](QEventLoop& loop, std::vector<std::string>& seen) {
    auto* stopped = new QTimer(&loop);
    stopped->setSingleShot(true);
    QObject::connect(stopped, &QTimer::timeout, [&seen] { seen.push_back("stopped fired"); });
    QTimer::singleShot(0, &loop, [stopped, &seen] {
      seen.push_back("first");
      stopped->stop();
    });
    stopped->start(0);
    QTimer::singleShot(0, &loop, &QEventLoop::quit);
  });
  EXPECT_EQ(seen, std::vector<std::string>{"first"});
}

TEST(EpollDispatcher, ARepeatingZeroTimerFiresOncePerTurnAndLetsTheRestRun) {
  const auto seen = OnEpollLoop([](QEventLoop& loop, std::vector<std::string>& seen) {
    auto* spinning = new QTimer(&loop);
    auto turns = std::make_shared<int>(0);
    QObject::connect(spinning, &QTimer::timeout, [turns, &loop, &seen] {
      if (++*turns == 3) seen.push_back("three turns");
      if (*turns == 100) loop.quit();
    });
    spinning->start(0);
    QTimer::singleShot(0, &loop, [&seen] { seen.push_back("other timer"); });
  });
  EXPECT_EQ(seen, (std::vector<std::string>{"other timer", "three turns"}));
}

TEST(EpollDispatcher, RemainingTimeCountsDownFromTheInterval) {
  const auto seen = OnEpollLoop([](QEventLoop& loop, std::vector<std::string>& seen) {
    QTimer longOne;
    longOne.start(60'000);
    const int left = longOne.remainingTime();
    seen.push_back(left > 59'000 && left <= 60'000 ? "counting down" : "left " + std::to_string(left));
    longOne.stop();
    seen.push_back(longOne.remainingTime() == -1 ? "stopped" : "still running");
    QTimer::singleShot(0, &loop, &QEventLoop::quit);
  });
  EXPECT_EQ(seen, (std::vector<std::string>{"counting down", "stopped"}));
}

TEST(EpollDispatcher, NotifiersTellOfBytesToReadAndOfRoomToWrite) {
  const auto seen = OnEpollLoop([](QEventLoop& loop, std::vector<std::string>& seen) {
    auto pair = std::make_shared<SocketPair>();
    auto* reading = new QSocketNotifier(pair->ends[0], QSocketNotifier::Read, &loop);
    QObject::connect(reading, &QSocketNotifier::activated, [pair, &seen] {
      char byte = 0;
      while (read(pair->ends[0], &byte, 1) == 1) seen.push_back(std::string("read ") + byte);
    });
    // Told at the end of the turn; left on, it is told again on the following turns, as long
    // as the socket has room.
    auto* writing = new QSocketNotifier(pair->ends[1], QSocketNotifier::Write, &loop);
    // Kept by the handler: this set-up returns before the loop runs.
    auto writes = std::make_shared<int>(0);
    QObject::connect(writing, &QSocketNotifier::activated, [pair, writing, writes, &seen, &loop] {
      const char byte = static_cast<char>('a' + *writes);
      if (write(pair->ends[1], &byte, 1) == 1) ++*writes;
      if (*writes < 3) return;
      writing->setEnabled(false);
      QTimer::singleShot(0, &loop, &QEventLoop::quit);
    });
  });
  EXPECT_EQ(seen, (std::vector<std::string>{"read a", "read b", "read c"}));
}

TEST(EpollDispatcher, AnotherThreadWakesTheLoopForWhatItPosts) {
  const auto seen = OnEpollLoop([](QEventLoop&, std::vector<std::string>&) {},
                                [](QEventLoop& loop, std::vector<std::string>& seen) {
                                  QMetaObject::invokeMethod(&loop, [&loop, &seen] {
                                    seen.push_back("posted");
                                    loop.quit();
                                  });
                                });
  EXPECT_EQ(seen, std::vector<std::string>{"posted"});
}
}  // namespace
