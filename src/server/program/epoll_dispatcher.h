#pragma once
#include <QAbstractEventDispatcher>
#include <atomic>
#include <chrono>
#include <cstdint>
#include <map>
#include <unordered_map>
#include <vector>

class QSocketNotifier;

// The server's event loop on epoll, with its timers in order of their deadlines: a turn costs
// what is ready in it, not every connection and timer the server holds, so thousands of tables
// wait on one thread as cheaply as a few. Qt's own loops poll every socket on every turn.
// A socket with bytes to send is taken as writable at the end of the turn, so everything the
// turn sent it goes in one write; epoll watches it only once the kernel takes no more.
class EpollDispatcher final : public QAbstractEventDispatcher {
 public:
  EpollDispatcher();
  ~EpollDispatcher() override;

  bool processEvents(QEventLoop::ProcessEventsFlags flags) override;
  void registerSocketNotifier(QSocketNotifier* notifier) override;
  void unregisterSocketNotifier(QSocketNotifier* notifier) override;
  void registerTimer(int timerId, qint64 interval, Qt::TimerType timerType, QObject* object) override;
  bool unregisterTimer(int timerId) override;
  bool unregisterTimers(QObject* object) override;
  QList<TimerInfo> registeredTimers(QObject* object) const override;
  int remainingTime(int timerId) override;
  void wakeUp() override;
  void interrupt() override;

 private:
  using Clock = std::chrono::steady_clock;
  struct Watched {
    QSocketNotifier* read = nullptr;
    QSocketNotifier* write = nullptr;
    QSocketNotifier* exception = nullptr;
    std::uint32_t events = 0;  // as the epoll set has them
    bool writePending = false;  // to be told at the end of the turn
    bool pollWrite = false;     // its last write left bytes behind
  };
  struct Timer {
    qint64 interval;
    Qt::TimerType type;
    QObject* object;
    std::multimap<Clock::time_point, int>::iterator due;
  };
  void watch(int fd);
  bool dispatchSockets(int timeoutMs, bool notifiers);
  bool notify(int fd, QSocketNotifier* Watched::*which);
  bool fireTimers();
  bool flushWrites();
  int msToNextTimer() const;

  int epoll_ = -1;
  int wake_ = -1;  // an eventfd
  std::atomic<bool> interrupted_{false};
  std::unordered_map<int, Watched> sockets_;
  std::unordered_map<int, Timer> timers_;
  std::multimap<Clock::time_point, int> deadlines_;
  std::vector<int> due_;  // the timers of this turn, kept to spare an allocation a turn
  std::vector<int> writes_;  // sockets with a write notifier to tell at the end of the turn
  std::vector<int> writing_;
};
