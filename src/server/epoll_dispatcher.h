#pragma once
#include <QAbstractEventDispatcher>
#include <atomic>
#include <chrono>
#include <map>
#include <unordered_map>
#include <vector>

class QSocketNotifier;

// The server's event loop on epoll, with its timers in order of their deadlines: a turn costs
// what is ready in it, not every connection and timer the server holds, so thousands of tables
// wait on one thread as cheaply as a few. Qt's own loops poll every socket on every turn.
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
    bool added = false;  // to the epoll set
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
  int msToNextTimer() const;

  int epoll_ = -1;
  int wake_ = -1;  // an eventfd
  std::atomic<bool> interrupted_{false};
  std::unordered_map<int, Watched> sockets_;
  std::unordered_map<int, Timer> timers_;
  std::multimap<Clock::time_point, int> deadlines_;
  std::vector<int> due_;  // the timers of this turn, kept to spare an allocation a turn
};
