#pragma once
#include <QByteArray>
#include <QString>
#include <array>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <optional>
#include <thread>

#include "core/table.h"
#include "netplay/protocol.h"

// Who answers for a seat: its player, or a computer seat's rule.
enum class SeatKind { Person, Classic, Strong };

struct TableSettings {
  std::chrono::milliseconds answerTime{20'000};
  int speed = kDefaultSpeed;  // the pause between moves is 20 ms a step; 0 plays without pauses
  bool strong = false;
};

// What the table's thread hands out. Called on that thread: the owner passes it on to its own.
class TableOutput {
 public:
  virtual ~TableOutput() = default;
  // `snapshot` marks the message a coming-back seat waits for before anything else.
  virtual void send(int seat, const QByteArray& message, bool snapshot) = 0;
  virtual void handSettled(int hand, const Settlement& settlement, const std::array<long long, 4>& totals) = 0;
};

// What the table waits for from one seat, and the tiles a discard may name.
struct SeatQuestion {
  Offer offer;
  bool discard = false;
  bool ready = false;
  HandString hand;
  int serial = 0;
};

// One table played on a thread of its own by the engine, which is synchronous: a seat's answer
// is waited for on a condition variable with a deadline, the pauses too, so a closing table
// stops at once. The other thread hands in answers, which are checked against the question
// first, and asks for snapshots, which the table's thread makes between two of its steps.
class TableRun {
 public:
  TableRun(TableSettings settings, std::array<SeatKind, 4> kinds, TableOutput& output);
  ~TableRun();  // stops the thread
  TableRun(const TableRun&) = delete;
  TableRun& operator=(const TableRun&) = delete;

  void start();
  // The refusal, or nothing once the answer is handed in.
  std::optional<QString> answer(int seat, const AnswerRequest& answer);
  void requestSnapshot(int seat);
  void setKind(int seat, SeatKind kind);
  void setConnected(int seat, bool connected);
  void stop();

  // On the table's thread only, for the seats' choices and the events.
  struct Answer {
    AnswerMove move = AnswerMove::Pass;
    TileCode tile;
  };
  std::optional<Answer> ask(int seat, SeatQuestion question);
  SeatKind kind(int seat);
  void pause();
  bool closing();

 private:
  void run();
  void playHands();
  void askReady();
  // Waits until `done` or the deadline, making the snapshots asked for meanwhile; false once
  // the table is closing.
  template <typename Done>
  bool waitUntil(std::unique_lock<std::mutex>& lock, std::chrono::steady_clock::time_point deadline, Done done);
  void makeSnapshots(std::unique_lock<std::mutex>& lock);
  void sendQuestion(int seat, const SeatQuestion& q, std::chrono::steady_clock::time_point deadline);

  TableSettings settings_;
  TableOutput& output_;
  Table table_;
  int handNumber_ = 0;

  std::mutex mutex_;
  std::condition_variable changed_;
  bool started_ = false;
  bool closing_ = false;
  std::array<SeatKind, 4> kinds_;
  std::array<bool, 4> connected_{};
  std::array<bool, 4> snapshotWanted_{};
  std::array<std::optional<SeatQuestion>, 4> questions_{};
  std::array<std::chrono::steady_clock::time_point, 4> deadlines_{};
  std::array<std::optional<Answer>, 4> answers_{};
  int serial_ = 0;
  std::thread thread_;
};
