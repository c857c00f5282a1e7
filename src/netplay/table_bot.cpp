/*
 * Plays one seat without a screen, from the first connection to the exit status. RunTableBot opens
 * a TableBot as a joiner, and a refusal may make it connect again as the table's creator, or the
 * other way round. From then on the client's signals drive it: a change of seats may start the
 * table, an ask is answered by the chosen rule, and a settlement is printed and counted. One
 * watchdog timer guards whichever wait is current. Success, refusal, closing and timeout all end
 * in finish, which sets the exit status.
 */
#include "netplay/table_bot.h"

#include <QCoreApplication>
#include <QTimer>
#include <memory>
#include <ostream>

#include "advice/strong_play.h"
#include "core/random.h"
#include "engine/table_play.h"
#include "netplay/table_client.h"

// Call it only while the client has an open ask, as the ask is read without a test. The first
// fitting answer wins, in the order ready, win, kong, pong, discard, pass. Seat 0 is the bot's own
// seat in the client's table.
void AnswerByRule(TableClient& client, SeatChoices& rule) {
  const Table& t = client.table();
  const SeatAsk ask = *client.ask();
  if (ask.ready) return client.answer(AnswerMove::Ready);
  // On the seat's own turn an offered win is taken outright; the rule is consulted only for a
  // claim on another seat's tile.
  if (ask.offer.win && (ask.discard || rule.takesClaim(t, 0, ClaimStage::Win))) return client.answer(AnswerMove::Win);
  if (ask.offer.kong && (ask.discard ? rule.takesOwnKong(t, 0) : rule.takesClaim(t, 0, ClaimStage::Kong))) {
    return client.answer(AnswerMove::Kong);
  }
  if (ask.offer.pong && rule.takesClaim(t, 0, ClaimStage::Pong)) return client.answer(AnswerMove::Pong);
  if (ask.discard) return client.answer(AnswerMove::Discard, TileAt(t.Hand[0], rule.discardPosition(t, 0)));
  client.answer(AnswerMove::Pass);
}

namespace {
class TableBot : public QObject {
 public:
  TableBot(const BotOptions& options, std::ostream& out, std::ostream& err)
      : options_(options),
        out_(out),
        err_(err),
        random_(ClockSeed()),
        classic_(random_),
        strong_(random_, {SeatPlay::Strong, SeatPlay::Strong, SeatPlay::Strong, SeatPlay::Strong}) {
    startTimer_.setSingleShot(true);
    connect(&startTimer_, &QTimer::timeout, this, [this] { client_->start(); });
    watchdog_.setSingleShot(true);
    connect(&watchdog_, &QTimer::timeout, this, [this] { finish(1, "timed out: " + awaited_); });
  }

  void open(bool create) {
    creating_ = create;
    if (client_) {
      // The old client must go silent first, or its closing would end the bot. It is deleted
      // later, not here, because refused() calls this from inside one of that client's own
      // signals, and the client still has code to run after it.
      client_->disconnect(this);
      client_->close();
      client_.release()->deleteLater();
    }
    client_ = std::make_unique<TableClient>(events_);
    connect(client_.get(), &TableClient::opened, this,
            [this] { await(options_.joinSeconds, "no answer to the join from the server"); });
    connect(client_.get(), &TableClient::joined, this, [this] { seated_ = true; });
    connect(client_.get(), &TableClient::heard, this, &TableBot::heard);
    connect(client_.get(), &TableClient::seatsChanged, this, &TableBot::seatsChanged);
    connect(client_.get(), &TableClient::asked, this, [this] { AnswerByRule(*client_, rule()); });
    connect(client_.get(), &TableClient::handSettled, this, &TableBot::settled);
    connect(client_.get(), &TableClient::refused, this, &TableBot::refused);
    connect(client_.get(), &TableClient::closed, this, [this](const QString& reason) { finish(1, "closed: " + reason); });
    TableRequest request = SeatRequest(options_.name, options_.code);
    request.create = create;
    request.strong = options_.strong;
    request.answerSeconds = options_.answerSeconds;
    request.speed = options_.speed;
    // Set before connecting, so the watchdog covers the whole attempt. On a second open it
    // replaces the wait left from the first.
    await(options_.openSeconds, "no WebSocket connection to the server");
    client_->open(QUrl(QString("ws://%1:%2/table").arg(options_.host).arg(options_.port)), request);
  }

 private:
  void await(double seconds, const QString& what) {
    awaited_ = QString("%1 within %2 s").arg(what).arg(seconds);
    // Starting a running timer restarts it, so only the latest wait counts. 0.5 seconds becomes
    // 500 ms.
    watchdog_.start(static_cast<int>(seconds * 1000));
  }

  // Before the start a table may wait for friends as long as they take.
  void heard() {
    // Until the seat is given, other messages do not prolong the wait for the join.
    if (!seated_) return;
    if (!client_->started()) return watchdog_.stop();
    // With an answer time of 20 seconds this allows 3 * 20 + 30 = 90 seconds of silence.
    const double table = 3.0 * client_->answerSeconds() + 30;
    await(options_.readSeconds > 0 ? options_.readSeconds : table, "nothing from the server");
  }

  // The two rules are different types, so one side is cast to the shared base to give the
  // conditional a common type.
  SeatChoices& rule() { return options_.strong ? static_cast<SeatChoices&>(strong_) : classic_; }

  void seatsChanged() {
    if (!client_->isCreator() || client_->started()) return;
    const auto people = client_->people();
    if (std::count(people.begin(), people.end(), true) == 4) {
      startTimer_.stop();  // a start sent twice is refused
      return client_->start();
    }
    // Each change of seats restarts the wait. With 3 seconds, changes at 0 and 2 seconds lead to a
    // start at 5.
    startTimer_.start(static_cast<int>(options_.waitSeconds * 1000));
  }

  // Bots started together may all find no table and try to create it. One succeeds, and the others
  // get "code in use" and go back to joining. The texts must match the server's exactly. Once
  // seated, a refusal is ignored and play goes on.
  void refused(const QString& reason) {
    if (!seated_ && !creating_ && reason == "no such table") return open(true);
    if (!seated_ && creating_ && reason == "code in use") return open(false);
    if (!seated_) finish(1, "refused: " + reason);
  }

  // In the server's seat order: the mirror keeps its own seat at 0.
  template <typename Values>
  std::string ServerOrder(const Values& values) const {
    std::string line;
    for (int s = 0; s < 4; ++s) {
      // If the own seat is 2 on the server, server seat 0 is found at (0 - 2 + 4) % 4 = 2 and
      // server seat 2 at 0.
      line += (s > 0 ? " " : "") + std::to_string(values[static_cast<std::size_t>((s - client_->ownSeat() + 4) % 4)]);
    }
    return line;
  }

  void settled() {
    const Table& t = client_->table();
    out_ << "hand " << client_->handNumber() << ": settlement " << ServerOrder(t.LastSettlement) << '\n' << std::flush;
    // The count is raised before the comparison, so hands of 0 and of 1 both end after the first
    // settlement.
    if (++played_ < options_.hands) return;
    out_ << "totals: " << ServerOrder(t.Totals) << '\n' << std::flush;
    finish(0, {});
  }

  void finish(int status, const QString& message) {
    // Only the first ending counts; a later one can change neither the message nor the exit
    // status.
    if (done_) return;
    done_ = true;
    if (!message.isEmpty()) err_ << "majiang: --bot: " << message.toStdString() << '\n';
    client_->close();
    QCoreApplication::exit(status);
  }

  BotOptions options_;
  std::ostream& out_;
  std::ostream& err_;
  // Declared before client_, which is built with it, so that it is destroyed after the client.
  SilentEvents events_;
  // Must stay above the two rules: members are initialised in the order declared, and both are
  // constructed with it.
  Pcg32Random random_;
  ClassicChoices classic_;
  AdvisedChoices strong_;
  std::unique_ptr<TableClient> client_;
  QTimer startTimer_;
  QTimer watchdog_;
  QString awaited_;
  bool creating_ = false;
  bool seated_ = false;
  bool done_ = false;
  long played_ = 0;
};
}  // namespace

int RunTableBot(const BotOptions& options, std::ostream& out, std::ostream& err) {
  // The bot lives on the stack until the event loop returns, which is when finish has passed its
  // status to exit.
  TableBot bot(options, out, err);
  bot.open(false);
  return QCoreApplication::exec();
}
