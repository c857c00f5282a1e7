/*
 * Runs one turn of the event loop per processEvents call: posted events first, then ready sockets,
 * due timers and last the queued writes. Notifiers and timers live in maps by descriptor and by
 * id; epoll holds only descriptors, and watch brings its set in line after a change. Slots run in
 * the middle of a turn and may register or remove others, so entries are looked up again after one
 * has run. Other threads reach the loop through the eventfd, which ends a wait.
 */
#include "server/program/epoll_dispatcher.h"

#include <sys/epoll.h>
#include <sys/eventfd.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QSocketNotifier>
#include <array>
#include <cerrno>
#include <cstdint>
#include <vector>

namespace {
constexpr int kEventsPerTurn = 512;

// As Qt's own loop tells them: a hang-up or an error wakes every kind of notifier.
constexpr std::uint32_t kReadEvents = EPOLLIN | EPOLLHUP | EPOLLERR;
constexpr std::uint32_t kWriteEvents = EPOLLOUT | EPOLLHUP | EPOLLERR;
constexpr std::uint32_t kExceptionEvents = EPOLLPRI | EPOLLHUP | EPOLLERR;
}  // namespace

EpollDispatcher::EpollDispatcher() : epoll_(epoll_create1(EPOLL_CLOEXEC)), wake_(eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK)) {
  epoll_event event{};
  event.events = EPOLLIN;
  event.data.fd = wake_;
  epoll_ctl(epoll_, EPOLL_CTL_ADD, wake_, &event);
}

EpollDispatcher::~EpollDispatcher() {
  close(wake_);
  close(epoll_);
}

bool EpollDispatcher::processEvents(QEventLoop::ProcessEventsFlags flags) {
  interrupted_ = false;
  emit awake();
  QCoreApplication::sendPostedEvents();
  // Tested after the posted events, since one of them may have called interrupt.
  const bool wait = flags.testFlag(QEventLoop::WaitForMoreEvents) && !interrupted_;
  const bool notifiers = !flags.testFlag(QEventLoop::ExcludeSocketNotifiers);
  // Queued writes forbid sleep because flushWrites has to tell them at the end of this turn. With
  // notifiers excluded they stay queued, and would otherwise turn the wait into a busy loop.
  const bool sleep = wait && (writes_.empty() || !notifiers);
  if (sleep) emit aboutToBlock();
  bool handled = dispatchSockets(sleep ? msToNextTimer() : 0, notifiers);
  if (sleep) emit awake();
  handled |= fireTimers();
  if (notifiers) handled |= flushWrites();
  return handled;
}

// A notifier still on after its write waits for room in the kernel's buffer: epoll tells when.
bool EpollDispatcher::flushWrites() {
  // The swap leaves writes_ empty for slots that queue a descriptor while this round runs; those
  // are told next turn.
  writing_.swap(writes_);
  for (const int fd : writing_) {
    auto found = sockets_.find(fd);
    if (found == sockets_.end()) continue;
    found->second.writePending = false;
    if (!notify(fd, &Watched::write)) continue;
    found = sockets_.find(fd);
    // Gone, turned off by its slot, or queued again: none of these needs epoll to watch for room.
    if (found == sockets_.end() || found->second.write == nullptr || found->second.writePending) continue;
    found->second.pollWrite = true;
    watch(fd);
  }
  const bool handled = !writing_.empty();
  writing_.clear();
  return handled;
}

bool EpollDispatcher::dispatchSockets(int timeoutMs, bool notifiers) {
  std::array<epoll_event, kEventsPerTurn> events;
  // Timeout 0 only polls, -1 waits without limit. A failed call returns -1, so the loop below is
  // skipped and the turn goes on.
  const int ready = epoll_wait(epoll_, events.data(), kEventsPerTurn, timeoutMs);
  bool handled = false;
  for (int i = 0; i < ready; ++i) {
    const int fd = events[static_cast<std::size_t>(i)].data.fd;
    const std::uint32_t what = events[static_cast<std::size_t>(i)].events;
    if (fd == wake_) {
      // Reading sets the counter back to 0; left alone, it would keep the descriptor readable and
      // end each later wait at once.
      std::uint64_t count = 0;
      [[maybe_unused]] const auto read = ::read(wake_, &count, sizeof count);
      continue;
    }
    if (!notifiers) continue;
    // Looked up afresh each time: one notifier's slot may turn off another of this turn.
    if ((what & kReadEvents) != 0) handled |= notify(fd, &Watched::read);
    if ((what & kWriteEvents) != 0) handled |= notify(fd, &Watched::write);
    if ((what & kExceptionEvents) != 0) handled |= notify(fd, &Watched::exception);
  }
  return handled;
}

bool EpollDispatcher::notify(int fd, QSocketNotifier* Watched::*which) {
  const auto found = sockets_.find(fd);
  if (found == sockets_.end() || found->second.*which == nullptr) return false;
  QEvent event(QEvent::SockAct);
  // The slot runs inside this call and may erase the entry, so found is not to be used after it.
  QCoreApplication::sendEvent(found->second.*which, &event);
  return true;
}

void EpollDispatcher::registerSocketNotifier(QSocketNotifier* notifier) {
  Watched& w = sockets_[static_cast<int>(notifier->socket())];
  switch (notifier->type()) {
    case QSocketNotifier::Read: w.read = notifier; break;
    case QSocketNotifier::Write:
      w.write = notifier;
      if (!w.pollWrite && !w.writePending) {
        w.writePending = true;
        writes_.push_back(static_cast<int>(notifier->socket()));
      }
      break;
    case QSocketNotifier::Exception: w.exception = notifier; break;
  }
  watch(static_cast<int>(notifier->socket()));
}

void EpollDispatcher::unregisterSocketNotifier(QSocketNotifier* notifier) {
  const auto found = sockets_.find(static_cast<int>(notifier->socket()));
  if (found == sockets_.end()) return;
  Watched& w = found->second;
  if (w.read == notifier) w.read = nullptr;
  if (w.exception == notifier) w.exception = nullptr;
  if (w.write == notifier) {
    w.write = nullptr;
    w.pollWrite = false;
  }
  // watch may erase the entry, after which w is gone.
  watch(found->first);
}

// Only a change of what epoll watches costs a call. A descriptor closed while watched leaves
// the epoll set by itself, and its number may come back for another socket: adding and
// changing each fall back on the other.
void EpollDispatcher::watch(int fd) {
  const auto found = sockets_.find(fd);
  Watched& w = found->second;
  epoll_event event{};
  event.events = (w.read != nullptr ? EPOLLIN : 0U) | (w.write != nullptr && w.pollWrite ? EPOLLOUT : 0U) |
                 (w.exception != nullptr ? EPOLLPRI : 0U);
  event.data.fd = fd;
  if (event.events != w.events) {
    if (event.events == 0) {
      epoll_ctl(epoll_, EPOLL_CTL_DEL, fd, &event);
    } else if (w.events == 0) {
      if (epoll_ctl(epoll_, EPOLL_CTL_ADD, fd, &event) != 0 && errno == EEXIST) epoll_ctl(epoll_, EPOLL_CTL_MOD, fd, &event);
    } else if (epoll_ctl(epoll_, EPOLL_CTL_MOD, fd, &event) != 0 && errno == ENOENT) {
      epoll_ctl(epoll_, EPOLL_CTL_ADD, fd, &event);
    }
    w.events = event.events;
  }
  // A write notifier waiting for the end of the turn has no events in epoll but keeps its entry.
  if (w.read == nullptr && w.write == nullptr && w.exception == nullptr) sockets_.erase(found);
}

void EpollDispatcher::registerTimer(int timerId, qint64 interval, Qt::TimerType timerType, QObject* object) {
  // A reused id would otherwise leave its old deadline behind in deadlines_.
  unregisterTimer(timerId);
  Timer& timer = timers_[timerId];
  timer.interval = interval;
  timer.type = timerType;
  timer.object = object;
  // Multimap iterators outlast other inserts and erases, so each timer can later remove exactly
  // its own deadline, even when several share one instant.
  timer.due = deadlines_.emplace(Clock::now() + std::chrono::milliseconds(interval), timerId);
}

bool EpollDispatcher::unregisterTimer(int timerId) {
  const auto found = timers_.find(timerId);
  if (found == timers_.end()) return false;
  deadlines_.erase(found->second.due);
  timers_.erase(found);
  return true;
}

bool EpollDispatcher::unregisterTimers(QObject* object) {
  // Collected first, since unregisterTimer erases from the map being walked.
  std::vector<int> ids;
  for (const auto& [id, timer] : timers_) {
    if (timer.object == object) ids.push_back(id);
  }
  for (const int id : ids) unregisterTimer(id);
  return !ids.empty();
}

QList<QAbstractEventDispatcher::TimerInfo> EpollDispatcher::registeredTimers(QObject* object) const {
  QList<TimerInfo> list;
  for (const auto& [id, timer] : timers_) {
    if (timer.object == object) list.append(TimerInfo(id, static_cast<int>(timer.interval), timer.type));
  }
  return list;
}

int EpollDispatcher::remainingTime(int timerId) {
  const auto found = timers_.find(timerId);
  if (found == timers_.end()) return -1;
  const auto left = std::chrono::ceil<std::chrono::milliseconds>(found->second.due->first - Clock::now());
  return static_cast<int>(std::max<std::chrono::milliseconds::rep>(left.count(), 0));
}

// Gives -1 with no timers and 0 for an overdue one. Rounded up: with 0.4 ms left, rounding down
// would give 0 and spin until the deadline.
int EpollDispatcher::msToNextTimer() const {
  if (deadlines_.empty()) return -1;
  const auto left = std::chrono::ceil<std::chrono::milliseconds>(deadlines_.begin()->first - Clock::now());
  return static_cast<int>(std::max<std::chrono::milliseconds::rep>(left.count(), 0));
}

// Each timer due at the start fires once, a repeating one set again from its own deadline (or
// from now, when the loop fell behind). A timer stopped, or stopped and started again, by an
// earlier one in this turn is passed over.
bool EpollDispatcher::fireTimers() {
  const auto now = Clock::now();
  due_.clear();
  for (auto it = deadlines_.begin(); it != deadlines_.end() && it->first <= now; ++it) due_.push_back(it->second);
  for (const int id : due_) {
    const auto found = timers_.find(id);
    if (found == timers_.end() || found->second.due->first > now) continue;
    Timer& timer = found->second;
    auto next = timer.due->first + std::chrono::milliseconds(timer.interval);
    // With an interval of 100 ms due at 1000, firing at 1030 sets 1100; firing at 1250 finds 1100
    // already past and sets 1350, so missed rounds are not made up.
    if (next < now) next = now + std::chrono::milliseconds(timer.interval);
    deadlines_.erase(timer.due);
    // Set before the event goes out: the slot may stop this timer, and timer is then gone.
    timer.due = deadlines_.emplace(next, id);
    QTimerEvent event(id);
    QCoreApplication::sendEvent(timer.object, &event);
  }
  return !due_.empty();
}

void EpollDispatcher::wakeUp() {
  const std::uint64_t one = 1;
  [[maybe_unused]] const auto written = ::write(wake_, &one, sizeof one);
}

// If this comes between the test of interrupted_ and the wait, the counter is already above 0 and
// epoll_wait returns at once.
void EpollDispatcher::interrupt() {
  interrupted_ = true;
  wakeUp();
}
