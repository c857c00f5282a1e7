/*
 * Plays one table's hands on a thread of its own while outside calls hand in answers, seat changes
 * and snapshot requests. Those calls change state under mutex_ and then wake changed_; the table's
 * thread sleeps in waitUntil, which looks at that state again after each wake. A question goes out
 * from ask or askReady, answer checks the reply and fills the seat's slot, and the waiting call
 * picks it up. Play begins only after start, and stop ends the waits and joins the thread.
 */
#include "server/table_run.h"

#include <QRandomGenerator>

#include "advice/strong_play.h"
#include "core/hand_ops.h"
#include "core/random.h"
#include "core/settings.h"
#include "core/wall.h"
#include "engine/deal.h"
#include "engine/table_play.h"
#include "engine/hand_driver.h"
#include "netplay/seat_broadcast.h"
#include "server/remote_seats.h"

namespace {
using Clock = std::chrono::steady_clock;
// Long enough to stand for "until told": a deadline the clock arithmetic never overflows.
constexpr std::chrono::hours kUntilTold{24 * 365};

// The engine's events told to the seats, its pauses and its question whether to stop answered
// by the run.
class RunEvents final : public SeatBroadcast {
 public:
  RunEvents(TableRun& run, TableOutput& output)
      : SeatBroadcast([&output](int seat, const QByteArray& message) { output.send(seat, message, false); }), run_(run) {}

 private:
  TableRun& run_;
};

// One question can allow several moves, such as a discard and a win, so each move is checked
// against its own flag.
bool Allowed(const SeatQuestion& q, AnswerMove move) {
  switch (move) {
    case AnswerMove::Discard: return q.discard;
    case AnswerMove::Pong: return q.offer.pong;
    case AnswerMove::Kong: return q.offer.kong;
    case AnswerMove::Win: return q.offer.win;
    case AnswerMove::Pass: return q.offer.any();
    case AnswerMove::Ready: return q.ready;
  }
  return false;
}
}  // namespace

TableRun::TableRun(TableSettings settings, std::array<SeatKind, 4> kinds, TableOutput& output)
    : settings_(settings), output_(output), kinds_(kinds) {
  // Started in the body, when the members the thread uses are constructed; run then waits for
  // start.
  thread_ = std::thread([this] { run(); });
}

TableRun::~TableRun() { stop(); }

void TableRun::stop() {
  {
    const std::lock_guard lock(mutex_);
    // Set under the mutex, so the table's thread cannot miss it between checking and falling
    // asleep.
    closing_ = true;
  }
  changed_.notify_all();
  // After an earlier stop the thread is no longer joinable, so the destructor's call passes
  // through.
  if (thread_.joinable()) thread_.join();
}

void TableRun::start() {
  {
    const std::lock_guard lock(mutex_);
    started_ = true;
  }
  changed_.notify_all();
}

std::optional<QString> TableRun::answer(int seat, const AnswerRequest& a) {
  {
    const std::lock_guard lock(mutex_);
    // The mask keeps the index within four seats: 5 lands on seat 1.
    std::optional<SeatQuestion>& q = questions_[static_cast<std::size_t>(seat & 3)];
    if (!q) return QString("the table does not wait for this seat");
    if (!Allowed(*q, a.move)) return QString("%1 is not offered now").arg(MoveName(a.move));
    const std::string tile = a.tile.toStdString();
    // Checked against the hand kept in the question, because table_ belongs to the table's thread
    // and mutex_ does not guard its play.
    if (a.move == AnswerMove::Discard && !HoldsCopies(q->hand.view(), tile, 1)) return QString("tile not in hand");
    answers_[static_cast<std::size_t>(seat & 3)] = Answer{a.move, TileCode(tile)};
    // With the question gone, a second answer is refused instead of replacing the first.
    q.reset();
  }
  changed_.notify_all();
  return std::nullopt;
}

void TableRun::requestSnapshot(int seat) {
  {
    const std::lock_guard lock(mutex_);
    // Only a flag is set, so several requests before the table's thread looks give one snapshot.
    snapshotWanted_[static_cast<std::size_t>(seat & 3)] = true;
  }
  changed_.notify_all();
}

void TableRun::setKind(int seat, SeatKind kind) {
  {
    const std::lock_guard lock(mutex_);
    // A change away from Person also ends a pending ask for this seat.
    kinds_[static_cast<std::size_t>(seat & 3)] = kind;
  }
  changed_.notify_all();
}

void TableRun::setConnected(int seat, bool connected) {
  {
    const std::lock_guard lock(mutex_);
    connected_[static_cast<std::size_t>(seat & 3)] = connected;
  }
  changed_.notify_all();
}

SeatKind TableRun::kind(int seat) {
  const std::lock_guard lock(mutex_);
  return kinds_[static_cast<std::size_t>(seat & 3)];
}

bool TableRun::closing() {
  const std::lock_guard lock(mutex_);
  return closing_;
}

// The caller holds the lock, which is released only while asleep. True means done or out of time,
// so callers read their own state to tell which.
template <typename Done>
bool TableRun::waitUntil(std::unique_lock<std::mutex>& lock, Clock::time_point deadline, Done done) {
  for (;;) {
    makeSnapshots(lock);
    if (closing_) return false;
    if (done() || Clock::now() >= deadline) return true;
    changed_.wait_until(lock, deadline);
  }
}

void TableRun::makeSnapshots(std::unique_lock<std::mutex>&) {
  for (int seat = 0; seat < 4; ++seat) {
    if (!std::exchange(snapshotWanted_[static_cast<std::size_t>(seat)], false)) continue;
    // Sent with mutex_ held: an output that called back into a locking method on this thread would
    // deadlock.
    output_.send(seat, ServerMessage("snapshot", SnapshotFields(table_, seat, handNumber_)), true);
    // The open question is repeated with its old deadline: asked 12 s ago with 20 s to answer, it
    // goes out with about 8000 ms left.
    if (const auto& q = questions_[static_cast<std::size_t>(seat)]) sendQuestion(seat, *q, deadlines_[static_cast<std::size_t>(seat)]);
  }
}

void TableRun::sendQuestion(int seat, const SeatQuestion& q, Clock::time_point deadline) {
  const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
  output_.send(seat,
               ServerMessage("ask", {{"seat", seat},
                                     {"win", q.offer.win},
                                     {"kong", q.offer.kong},
                                     {"pong", q.offer.pong},
                                     {"discard", q.discard},
                                     {"ready", q.ready},
                                     {"deadlineMs", static_cast<qint64>(std::max<long long>(left.count(), 0))}}),
               false);
}

std::optional<TableRun::Answer> TableRun::ask(int seat, SeatQuestion question) {
  const auto s = static_cast<std::size_t>(seat & 3);
  std::unique_lock lock(mutex_);
  question.serial = ++serial_;
  // An answer left from before must not settle the new question.
  answers_[s].reset();
  deadlines_[s] = Clock::now() + settings_.answerTime;
  questions_[s] = question;
  sendQuestion(seat, question, deadlines_[s]);
  waitUntil(lock, deadlines_[s], [&] { return answers_[s].has_value() || kinds_[s] != SeatKind::Person; });
  questions_[s].reset();
  // Empty when no answer came before the deadline, the seat's change to a computer, or closing.
  return std::exchange(answers_[s], std::nullopt);
}

void TableRun::pause() {
  std::unique_lock lock(mutex_);
  // At 20 ms a step, speed 10 pauses 200 ms. Speed 0 returns at once, yet waitUntil still makes
  // the snapshots asked for.
  const auto deadline = Clock::now() + std::chrono::milliseconds(kPauseMsPerSpeedStep * settings_.speed);
  waitUntil(lock, deadline, [] { return false; });
}

void TableRun::askReady() {
  std::unique_lock lock(mutex_);
  // One deadline for the four seats, so slow players together cost one answerTime, not one each.
  const auto deadline = Clock::now() + settings_.answerTime;
  for (std::size_t s = 0; s < 4; ++s) {
    answers_[s].reset();
    if (kinds_[s] != SeatKind::Person) continue;
    questions_[s] = SeatQuestion{.offer = {}, .ready = true, .hand = {}, .serial = ++serial_};
    deadlines_[s] = deadline;
    sendQuestion(static_cast<int>(s), *questions_[s], deadline);
  }
  waitUntil(lock, deadline, [&] {
    for (std::size_t s = 0; s < 4; ++s) {
      // A seat handed to a computer during the wait no longer holds up the others.
      if (kinds_[s] == SeatKind::Person && !answers_[s]) return false;
    }
    return true;
  });
  for (std::size_t s = 0; s < 4; ++s) {
    questions_[s].reset();
    answers_[s].reset();
  }
  // With every player gone the table waits for one to come back, or to be closed.
  waitUntil(lock, Clock::now() + kUntilTold, [&] {
    for (std::size_t s = 0; s < 4; ++s) {
      // connected_ starts all false, so a player counts here only once setConnected has reported
      // them.
      if (kinds_[s] == SeatKind::Person && connected_[s]) return true;
    }
    return false;
  });
}

void TableRun::run() {
  {
    std::unique_lock lock(mutex_);
    waitUntil(lock, Clock::now() + kUntilTold, [this] { return started_; });
    if (closing_) return;
  }
  // Called after the lock is released, since closing, ask and pause lock mutex_ themselves and a
  // std::mutex cannot be locked twice by one thread.
  playHands();
}

void TableRun::playHands() {
  Pcg32Random random(QRandomGenerator::system()->generate64());
  const Settings settings;
  ClassicChoices classic(random);
  AdvisedChoices strong(random, settings, {SeatPlay::Strong, SeatPlay::Strong, SeatPlay::Strong, SeatPlay::Strong});
  RemoteSeats seats(*this, classic, strong);
  RunEvents events(*this, output_);
  TablePlay play{table_, events, seats};
  table_.CurrentSeat = SeatFromDraw(random.Next());
  ShuffleWall(table_, random);
  for (int hand = 1; !closing(); ++hand) {
    // The first wall is shuffled above, so only later hands need preparing.
    if (hand > 1) PrepareNextHand(table_, random);
    handNumber_ = hand;
    events.setHandNumber(hand);
    DealHand(table_, random);
    events.dealt(table_);
    StartHand(play);
    PlayToEnd(play);
    // A hand during which the table was closed is not reported as settled.
    if (closing()) return;
    output_.handSettled(hand, table_.LastSettlement, table_.Totals);
    askReady();
  }
}
