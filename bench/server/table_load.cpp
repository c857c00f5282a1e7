#include "table_load.h"

#include <QEventLoop>
#include <QTimer>
#include <algorithm>
#include <ctime>
#include <memory>
#include <optional>

#include "core/random.h"
#include "engine/table_play.h"
#include "netplay/table_bot.h"
#include "netplay/table_client.h"

namespace {
using Clock = std::chrono::steady_clock;

struct Samples {
  bool recording = false;
  std::vector<double> ms;
};

// Times the seat's discards; any other move of the seat after its answer (a kong, a win)
// drops the one under way.
class DiscardTimer final : public TableEvents {
 public:
  explicit DiscardTimer(Samples& samples) : samples_(samples) {}
  void answering(bool discard) { answeredAt_ = discard ? std::optional(Clock::now()) : std::nullopt; }
  void discarded(const Table& t) override {
    if (t.LastDiscarder == 0 && answeredAt_ && samples_.recording) {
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
      timer.answering(client.ask()->discard);
      AnswerByRule(client, rule);
    });
    QObject::connect(&client, &TableClient::handSettled, [this] { ++settled; });
    client.open(QUrl(QString("ws://127.0.0.1:%1/table").arg(port)), request);
  }
  DiscardTimer timer;
  TableClient client{timer};
  Pcg32Random random;
  ClassicChoices rule;
  long settled = 0;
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
    TableClient& creator = seats_.front()->client;
    QObject::connect(&creator, &TableClient::joined, [this] { openGuests(); });
    QObject::connect(&creator, &TableClient::seatsChanged, [this, &creator] {
      const auto people = creator.people();
      if (creator.started() || std::count(people.begin(), people.end(), true) < 4) return;
      creator.start();
      seated_();
    });
  }
  long handsSettled() const { return seats_.front()->settled; }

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

void RunEventsFor(std::chrono::milliseconds time) {
  QEventLoop loop;
  QTimer::singleShot(time, &loop, &QEventLoop::quit);
  loop.exec();
}

long HandsOf(const std::vector<std::unique_ptr<BotTable>>& tables) {
  long hands = 0;
  for (const auto& table : tables) hands += table->handsSettled();
  return hands;
}
}  // namespace

TablePlayResult PlayTables(std::uint16_t port, int tables, int speed, std::chrono::milliseconds warmUp,
                           std::chrono::milliseconds window, const std::function<double()>& serverCpu) {
  constexpr std::chrono::seconds kSeatingTime{60};
  Samples samples;
  TablePlayResult result;
  std::vector<std::unique_ptr<BotTable>> open;
  // One table at a time: the server takes only so many handshakes from one address at once.
  QEventLoop seating;
  std::function<void()> next = [&] {
    if (static_cast<int>(open.size()) == tables) return seating.quit();
    open.push_back(std::make_unique<BotTable>(samples, port, speed, 4 * open.size() + 1, [&] {
      ++result.tablesPlaying;
      QTimer::singleShot(0, &seating, next);
    }));
  };
  next();
  QTimer::singleShot(kSeatingTime, &seating, &QEventLoop::quit);
  seating.exec();
  RunEventsFor(warmUp);
  const long handsBefore = HandsOf(open);
  const double serverBefore = serverCpu();
  const std::clock_t botsBefore = std::clock();
  const auto start = Clock::now();
  samples.recording = true;
  RunEventsFor(window);
  samples.recording = false;
  result.seconds = std::chrono::duration<double>(Clock::now() - start).count();
  result.serverCpuSeconds = serverCpu() - serverBefore;
  result.botsCpuSeconds = static_cast<double>(std::clock() - botsBefore) / CLOCKS_PER_SEC;
  result.hands = HandsOf(open) - handsBefore;
  result.roundTripsMs = std::move(samples.ms);
  return result;
}
