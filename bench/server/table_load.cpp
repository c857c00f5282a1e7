/*
 * Loads a table server with bot clients run in this process and measures how it copes. PlayTables
 * starts load threads; each seats its tables one after another, then the seats play on that
 * thread's event loop, noting round trips and settled hands that fall inside a shared window. The
 * calling thread opens and closes that window and reads the figures once each load thread has
 * ended. HoldIdleTables starts no load threads: it opens creators alone on a local event loop,
 * then runs the caller's measurement.
 */
#include "table_load.h"

#include <QEventLoop>
#include <QThread>
#include <QTimer>
#include <algorithm>
#include <atomic>
#include <ctime>
#include <limits>
#include <memory>
#include <optional>
#include <thread>

#include "core/random.h"
#include "engine/table_play.h"
#include "netplay/table_bot.h"
#include "netplay/table_client.h"
#include "server_process.h"

namespace {
using Clock = std::chrono::steady_clock;
constexpr std::chrono::seconds kSeatingTime{60};

// The measured window: opened and closed by the main thread, read by every load thread.
class Window {
 public:
  // Both bounds start at the largest value, so nothing is inside before open(), and from then on
  // every later time is, until close() sets the end, which is itself outside. Relaxed loads are
  // enough because no other data is handed over through these two numbers.
  bool holds(Clock::time_point t) const {
    const Clock::rep at = t.time_since_epoch().count();
    return at >= from_.load(std::memory_order_relaxed) && at < to_.load(std::memory_order_relaxed);
  }
  void open() { from_ = Clock::now().time_since_epoch().count(); }
  void close() { to_ = Clock::now().time_since_epoch().count(); }

 private:
  std::atomic<Clock::rep> from_{std::numeric_limits<Clock::rep>::max()};
  std::atomic<Clock::rep> to_{std::numeric_limits<Clock::rep>::max()};
};

// One load thread's figures, read by the main thread once that thread has ended.
struct Samples {
  const Window& window;
  std::vector<double> ms;
};

// Times the seat's discards; any other move of the seat after its answer (a kong, a win)
// drops the one under way.
class DiscardTimer final : public TableEvents {
 public:
  explicit DiscardTimer(Samples& samples) : samples_(samples) {}
  void answering(bool discard) { answeredAt_ = discard ? std::optional(Clock::now()) : std::nullopt; }
  void discarded(const Table& t) override {
    // Seat 0 is the client's own seat in its view of the table. The window is tested against the
    // time of the answer, so a round trip begun just before close() still counts if its reply
    // arrives after it, and one begun in the warm-up does not.
    if (t.LastDiscarder == 0 && answeredAt_ && samples_.window.holds(*answeredAt_)) {
      samples_.ms.push_back(std::chrono::duration<double, std::milli>(Clock::now() - *answeredAt_).count());
    }
    answeredAt_.reset();
  }
  void melded(const Table&, int, MeldKind, std::string_view) override { answeredAt_.reset(); }
  void settled(const Table&) override { answeredAt_.reset(); }

 private:
  Samples& samples_;
  std::optional<Clock::time_point> answeredAt_;
};

struct Seat {
  Seat(Samples& samples, std::uint16_t port, const TableRequest& request, std::uint64_t seed)
      : timer(samples), random(seed), rule(random) {
    QObject::connect(&client, &TableClient::asked, [this] {
      // The clock starts before the rule picks a tile, so the figure includes the bot's own
      // choosing as well as the trip.
      timer.answering(client.ask()->discard);
      AnswerByRule(client, rule);
    });
    QObject::connect(&client, &TableClient::handSettled, [this, &samples] {
      if (samples.window.holds(Clock::now())) ++settledInWindow;
    });
    client.open(QUrl(QString("ws://127.0.0.1:%1/table").arg(port)), request);
  }
  // Declaration order matters: client is built from timer and rule from random, so each must stand
  // after what it uses.
  DiscardTimer timer;
  TableClient client{timer};
  Pcg32Random random;
  ClassicChoices rule;
  long settledInWindow = 0;
};

// The creator makes the table, the three guests join with the code it got, and the creator
// starts once all four sit; `seated` is told then.
class BotTable {
 public:
  BotTable(Samples& samples, std::uint16_t port, int speed, std::uint64_t seed, std::function<void()> seated)
      : samples_(samples), port_(port), seed_(seed), seated_(std::move(seated)) {
    TableRequest request = SeatRequest("host", "");
    request.create = true;
    request.answerSeconds = 20;
    request.speed = speed;
    seats_.push_back(std::make_unique<Seat>(samples_, port_, request, seed_));
    // This reference stays valid while guests are added, since seats_ holds pointers and its
    // growth does not move the seats themselves.
    TableClient& creator = seats_.front()->client;
    QObject::connect(&creator, &TableClient::joined, [this] { openGuests(); });
    QObject::connect(&creator, &TableClient::seatsChanged, [this, &creator] {
      const auto people = creator.people();
      if (creator.started() || std::count(people.begin(), people.end(), true) < 4) return;
      creator.start();
      seated_();
    });
  }
  // All four seats see the same hand settle; taking the creator's count alone counts it once.
  long handsInWindow() const { return seats_.front()->settledInWindow; }

 private:
  void openGuests() {
    const TableRequest request = SeatRequest("guest", seats_.front()->client.code());
    for (std::uint64_t g = 1; g < 4; ++g) seats_.push_back(std::make_unique<Seat>(samples_, port_, request, seed_ + g));
  }

  Samples& samples_;
  std::uint16_t port_;
  std::uint64_t seed_;
  std::function<void()> seated_;
  std::vector<std::unique_ptr<Seat>> seats_;
};

struct LoadShare {
  std::uint16_t port;
  int speed;
  int firstTable;
  int tables;
  int cpu;
};

// Its share of the tables on an event loop of its own, seated one table at a time (the server
// takes only so many handshakes from one address at once), played until told to quit.
class LoadThread final : public QThread {
 public:
  LoadThread(LoadShare share, const Window& window, std::atomic<int>& seated)
      : share_(share), samples_{window, {}}, seated_(seated) {}
  // Read this only after wait() has returned: run() writes hands_ at its very end, without a lock.
  long hands() const { return hands_; }
  std::vector<double>& roundTripsMs() { return samples_.ms; }

 private:
  void run() override {
    PinThreadTo(share_.cpu);
    std::vector<std::unique_ptr<BotTable>> open;
    std::function<void()> next = [&] {
      if (static_cast<int>(open.size()) == share_.tables) return;
      // Each table takes four seeds in a row, one per seat: table 0 uses 1 to 4, table 1 uses 5 to
      // 8. As firstTable counts across the threads, no two seats share a seed.
      const auto seed = static_cast<std::uint64_t>(4 * (share_.firstTable + static_cast<int>(open.size())) + 1);
      open.push_back(std::make_unique<BotTable>(samples_, share_.port, share_.speed, seed, [&] {
        ++seated_;
        // Goes through the event loop, so the next table is built after this one's seatsChanged
        // handler has returned, not inside it.
        QTimer::singleShot(0, next);
      }));
    };
    next();
    exec();
    for (const auto& table : open) hands_ += table->handsInWindow();
  }

  LoadShare share_;
  Samples samples_;
  std::atomic<int>& seated_;
  long hands_ = 0;
};

// Asks once more after the deadline, so a condition met during the last sleep still counts.
bool WaitFor(const std::function<bool()>& done, std::chrono::milliseconds longest) {
  const auto until = Clock::now() + longest;
  while (!done() && Clock::now() < until) std::this_thread::sleep_for(std::chrono::milliseconds(20));
  return done();
}
}  // namespace

TablePlayResult PlayTables(std::uint16_t port, int tables, int speed, std::chrono::milliseconds warmUp,
                           std::chrono::milliseconds window, const ServerUse& server,
                           const std::vector<int>& cpus) {
  Window measured;
  std::atomic<int> seated{0};
  std::vector<std::unique_ptr<LoadThread>> threads;
  const int count = std::min(tables, static_cast<int>(cpus.size()));
  for (int i = 0, first = 0; i < count; ++i) {
    // The first threads take the remainder: 10 tables on 4 CPUs give shares of 3, 3, 2 and 2, with
    // first tables 0, 3, 6 and 8.
    const int share = tables / count + (i < tables % count ? 1 : 0);
    threads.push_back(std::make_unique<LoadThread>(LoadShare{port, speed, first, share, cpus[static_cast<std::size_t>(i)]}, measured, seated));
    threads.back()->start();
    first += share;
  }
  TablePlayResult result;
  result.loadThreads = count;
  // The outcome is not tested here: when the time runs out, the run goes on with the tables seated
  // so far, and tablesPlaying tells how many.
  WaitFor([&] { return seated.load() == tables; }, kSeatingTime);
  result.tablesPlaying = seated.load();
  std::this_thread::sleep_for(warmUp);
  const double serverBefore = server.cpuSeconds();
  const long writesBefore = server.writeCalls();
  const std::clock_t botsBefore = std::clock();
  const auto start = Clock::now();
  measured.open();
  std::this_thread::sleep_for(window);
  measured.close();
  result.seconds = std::chrono::duration<double>(Clock::now() - start).count();
  result.serverCpuSeconds = server.cpuSeconds() - serverBefore;
  result.serverWrites = server.writeCalls() - writesBefore;
  result.botsCpuSeconds = static_cast<double>(std::clock() - botsBefore) / CLOCKS_PER_SEC;
  for (auto& thread : threads) {
    thread->quit();
    // Must come before the figures are read, as the thread may add to them until it ends.
    thread->wait();
    result.hands += thread->hands();
    auto& ms = thread->roundTripsMs();
    result.roundTripsMs.insert(result.roundTripsMs.end(), ms.begin(), ms.end());
  }
  return result;
}

bool HoldIdleTables(std::uint16_t port, int tables, const std::function<void()>& measure) {
  TableEvents quiet;
  std::vector<std::unique_ptr<TableClient>> creators;
  QEventLoop opening;
  int joined = 0;
  std::function<void()> next = [&] {
    // Reached through the last creator's joined signal, so leaving the loop this way means that
    // all have joined.
    if (static_cast<int>(creators.size()) == tables) return opening.quit();
    TableRequest request = SeatRequest("host", "");
    request.create = true;
    creators.push_back(std::make_unique<TableClient>(quiet));
    QObject::connect(creators.back().get(), &TableClient::joined, [&] {
      ++joined;
      QTimer::singleShot(0, &opening, next);
    });
    creators.back()->open(QUrl(QString("ws://127.0.0.1:%1/table").arg(port)), request);
  };
  next();
  // Ends the loop when a join does not come in time; joined then falls short and measure is not
  // called.
  QTimer::singleShot(kSeatingTime, &opening, &QEventLoop::quit);
  opening.exec();
  if (joined < tables) return false;
  measure();
  return true;
}
