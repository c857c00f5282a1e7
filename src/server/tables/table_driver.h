#pragma once
#include <QByteArray>
#include <QString>
#include <QTimer>
#include <array>
#include <chrono>
#include <cstdint>
#include <optional>

#include "core/random.h"
#include "core/table.h"
#include "engine/table_play.h"
#include "netplay/protocol.h"
#include "netplay/seat_broadcast.h"
#include "server/tables/seat_rules.h"

struct TableSettings {
  std::chrono::milliseconds answerTime{20'000};
  int speed = kDefaultSpeed;  // the pause between moves is 20 ms a step; 0 plays without pauses
  bool strong = false;
};

// Where the table's messages go, told on the spot.
class TableOutput {
 public:
  virtual ~TableOutput() = default;
  // `snapshot` marks the message a coming-back seat waits for before anything else.
  virtual void send(int seat, const QByteArray& message, bool snapshot) = 0;
  virtual void handSettled(int hand, const Settlement& settlement, const std::array<long long, 4>& totals) = 0;
};

// One table's hands stepped on the event loop that carries its seats' messages: a timer for
// each paced pause and each answer's deadline, an answer moves the hand on at once. A person is
// asked everything the engine asks a person, at any seat; the seats' rules answer the computer
// seats and any person who is away or late. Between hands every person is asked to be ready.
class TableDriver {
 public:
  TableDriver(TableSettings settings, const SeatKinds& kinds, TableOutput& output, std::uint64_t seed);
  TableDriver(const TableDriver&) = delete;
  TableDriver& operator=(const TableDriver&) = delete;

  void start();
  // The refusal, or nothing once the answer is taken.
  std::optional<QString> answer(int seat, const AnswerRequest& answer);
  // What the seat may see of the table, and the question open to it, sent at once.
  void sendSnapshot(int seat);
  void setKind(int seat, SeatKind kind);
  void setConnected(int seat, bool connected);

 private:
  // The seats' broadcast, with each question put to a person sent as its ask.
  class Events final : public SeatBroadcast {
   public:
    explicit Events(TableDriver& driver);
    void asked(const Table& t, const Question& q) override;

   private:
    TableDriver& driver_;
  };

  bool isPerson(int seat) const { return kinds_[static_cast<std::size_t>(seat & 3)] == SeatKind::Person; }
  std::uint8_t waitingPeople() const;
  void deal();
  void stepped();
  void answerDue();
  void asked(const Question& q);
  void sendAsk(int seat, JsonFields fields);
  void askReady();
  void readyOver();
  bool everyoneReady() const;
  std::optional<QString> takeReady(int seat, const AnswerRequest& a);

  TableSettings settings_;
  TableOutput& output_;
  Pcg32Random random_;
  SeatKinds kinds_;
  std::array<bool, 4> connected_{};
  SeatRules rules_;
  Events events_;
  Table table_;
  TablePlay play_;
  int handNumber_ = 0;
  bool started_ = false;
  bool awaitingPerson_ = false;  // no person was here for the next hand
  std::array<std::optional<std::uint32_t>, 4> ready_{};  // the open ready questions' serials
  QTimer pause_;
  QTimer deadline_;  // of the open question, or of the ready ones
};
