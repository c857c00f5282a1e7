/*
 * Plays one table's hands as a state machine on the Qt event loop. Each entry from outside (a
 * start, a player's answer, a timer) moves the engine on, then passes through stepped(), which
 * starts a pause, leaves the hand to its open question, or reports the settled hand and asks the
 * people to be ready. One deadline timer serves both the hand's question and the ready ones, so
 * the hand's wait state tells which has run out. Seat kinds and connections together decide whom
 * the engine waits for.
 */
#include "server/tables/table_driver.h"

#include <algorithm>

#include "core/wall.h"
#include "engine/deal.h"
#include "engine/hand_driver.h"

namespace {
// An ask carries the same flags as ReadyFields, with "ready" false here, so one message shape
// serves both kinds of question.
JsonFields QuestionFields(const Question& q) {
  JsonFields fields;
  fields.number("serial", q.serial).flag("win", q.offer.win).flag("kong", q.offer.kong).flag("pong", q.offer.pong);
  fields.flag("discard", q.discard).flag("ready", false);
  return fields;
}

JsonFields ReadyFields(std::uint32_t serial) {
  JsonFields fields;
  fields.number("serial", serial).flag("win", false).flag("kong", false).flag("pong", false).flag("discard", false);
  fields.flag("ready", true);
  return fields;
}

QString NotOffered(AnswerMove move) { return QString("%1 is not offered now").arg(MoveName(move)); }
}  // namespace

TableDriver::Events::Events(TableDriver& driver)
    : SeatBroadcast([&driver](int seat, const QByteArray& message) { driver.output_.send(seat, message, false); }),
      driver_(driver) {}

void TableDriver::Events::asked(const Table&, const Question& q) { driver_.asked(q); }

TableDriver::TableDriver(TableSettings settings, const SeatKinds& kinds, TableOutput& output, std::uint64_t seed)
    : settings_(settings),
      output_(output),
      random_(seed),
      kinds_(kinds),
      rules_(random_, kinds_),
      events_(*this),
      play_{table_, events_, rules_, 0, settings.speed > 0} {
  // Both timers fire once for each start, and starting one that runs replaces its time. The
  // deadline needs this: start(0) brings a running wait to its end.
  pause_.setSingleShot(true);
  deadline_.setSingleShot(true);
  QObject::connect(&pause_, &QTimer::timeout, &pause_, [this] {
    ResumeAfterPause(play_);
    stepped();
  });
  QObject::connect(&deadline_, &QTimer::timeout, &deadline_, [this] { answerDue(); });
}

// One bit for each seat with a person who is also connected: people at seats 0 and 2 give 1 + 4 =
// 5.
std::uint8_t TableDriver::waitingPeople() const {
  std::uint8_t seats = 0;
  for (int s = 0; s < 4; ++s) {
    if (isPerson(s) && connected_[static_cast<std::size_t>(s)]) seats |= static_cast<std::uint8_t>(1U << s);
  }
  return seats;
}

void TableDriver::start() {
  if (started_) return;
  started_ = true;
  // The first seat and the shuffle draw from the same generator, so their order is part of what a
  // seed deals.
  table_.CurrentSeat = SeatFromDraw(random_.Next());
  ShuffleWall(table_, random_);
  deal();
}

// The people seated at the deal play the hand by a person's rules, even once gone.
void TableDriver::deal() {
  awaitingPerson_ = false;
  if (++handNumber_ > 1) PrepareNextHand(table_, random_);
  events_.setHandNumber(handNumber_);
  // People counts absent people too, while waitsFor below has only the connected ones. Someone
  // away at the deal is thus still a person to the engine, but is not waited for.
  table_.People = 0;
  for (int s = 0; s < 4; ++s) {
    if (isPerson(s)) table_.People |= static_cast<std::uint8_t>(1U << s);
  }
  play_.waitsFor = waitingPeople();
  DealHand(table_, random_);
  events_.dealt(table_);
  StartHand(play_);
  stepped();
}

// Must follow each move of the hand made from outside, or a wanted pause would never be started
// nor a finished hand reported.
void TableDriver::stepped() {
  switch (play_.run.wait) {
    case HandWait::Pause: return pause_.start(kPauseMsPerSpeedStep * settings_.speed);
    case HandWait::Answer: return;  // its deadline runs from the ask
    case HandWait::Nothing: break;
  }
  output_.handSettled(handNumber_, table_.LastSettlement, table_.Totals);
  askReady();
}

void TableDriver::answerDue() {
  // With no hand question waiting, the deadline was that of the ready questions, and those still
  // unanswered no longer hold up the next deal.
  if (play_.run.wait != HandWait::Answer) return readyOver();
  AnswerByRuleNow(play_);
  stepped();
}

// Told from inside the hand's step: the ask goes out, the hand is moved on only from outside.
void TableDriver::asked(const Question& q) {
  // Started before the ask is sent, because sendAsk reads the time left from this timer.
  deadline_.start(settings_.answerTime);
  sendAsk(q.seat, QuestionFields(q));
}

void TableDriver::sendAsk(int seat, JsonFields fields) {
  // A question sent again shows what is left: 8 s into a 20 s deadline it says about 12000. A
  // stopped timer reports -1, which becomes 0.
  fields.number("seat", seat).number("deadlineMs", std::max(deadline_.remainingTime(), 0));
  output_.send(seat, fields.message("ask"), false);
}

void TableDriver::askReady() {
  deadline_.start(settings_.answerTime);
  bool asked = false;
  for (int s = 0; s < 4; ++s) {
    if (!isPerson(s)) continue;
    auto& serial = ready_[static_cast<std::size_t>(s)];
    // Ready questions take their serials from the hand's own counter, so an answer to an earlier
    // question cannot pass for a ready.
    serial = ++play_.run.serial;
    sendAsk(s, ReadyFields(*serial));
    asked = true;
  }
  if (!asked) readyOver();
}

// With every person gone the table waits for one to come back, or to be closed.
void TableDriver::readyOver() {
  deadline_.stop();
  ready_ = {};
  // Stopping here also keeps a table without people from dealing hand after hand to itself.
  if (waitingPeople() == 0) {
    awaitingPerson_ = true;
    return;
  }
  deal();
}

bool TableDriver::everyoneReady() const {
  return std::none_of(ready_.begin(), ready_.end(), [](const auto& r) { return r.has_value(); });
}

// Called only while the seat's ready question is open, since the serial is read unchecked. The
// last ready deals the next hand before this returns.
std::optional<QString> TableDriver::takeReady(int seat, const AnswerRequest& a) {
  auto& serial = ready_[static_cast<std::size_t>(seat)];
  if (a.serial != *serial) return QString("answer to another question");
  if (a.move != AnswerMove::Ready) return NotOffered(a.move);
  serial.reset();
  if (everyoneReady()) readyOver();
  return std::nullopt;
}

std::optional<QString> TableDriver::answer(int seat, const AnswerRequest& a) {
  seat &= 3;
  if (ready_[static_cast<std::size_t>(seat)]) return takeReady(seat, a);
  const Answer given{.move = a.move, .tile = TileCode(a.tile.toStdString()), .position = 0};
  switch (WhyRefused(play_, seat, a.serial, given)) {
    case Refusal::NotAsked: return QString("the table does not wait for this seat");
    case Refusal::OtherQuestion: return QString("answer to another question");
    case Refusal::NotAllowed:
      return a.move == AnswerMove::Discard && OpenQuestionFor(play_, seat)->discard ? QString("tile not in hand") : NotOffered(a.move);
    case Refusal::None: break;
  }
  // Stopped before the answer is applied: that step may ask the next question, which starts this
  // timer anew. A refused answer returns earlier and leaves the clock running.
  deadline_.stop();
  AnswerQuestion(play_, seat, a.serial, given);
  stepped();
  return std::nullopt;
}

void TableDriver::sendSnapshot(int seat) {
  seat &= 3;
  output_.send(seat, SnapshotMessage(table_, seat, handNumber_), true);
  if (const Question* q = OpenQuestionFor(play_, seat)) {
    sendAsk(seat, QuestionFields(*q));
  } else if (const auto& serial = ready_[static_cast<std::size_t>(seat)]) {
    sendAsk(seat, ReadyFields(*serial));
  }
}

// A question open to a seat nobody answers now is answered by its rule on the next turn of the
// event loop: this may be told from inside a step, while a message goes out.
void TableDriver::setKind(int seat, SeatKind kind) {
  seat &= 3;
  kinds_[static_cast<std::size_t>(seat)] = kind;
  play_.waitsFor = waitingPeople();
  if (kind == SeatKind::Person) return;
  if (OpenQuestionFor(play_, seat) != nullptr) deadline_.start(0);
  auto& ready = ready_[static_cast<std::size_t>(seat)];
  if (!ready) return;
  ready.reset();
  // With nobody left to wait for, the expired deadline leads answerDue() to readyOver(), outside
  // the caller's step.
  if (everyoneReady()) deadline_.start(0);
}

void TableDriver::setConnected(int seat, bool connected) {
  seat &= 3;
  connected_[static_cast<std::size_t>(seat)] = connected;
  play_.waitsFor = waitingPeople();
  // Only a hand's question is hurried. An open ready question keeps its deadline, which leaves the
  // player time to come back.
  if (!connected && OpenQuestionFor(play_, seat) != nullptr) deadline_.start(0);
  if (connected && awaitingPerson_ && isPerson(seat)) deal();
}
