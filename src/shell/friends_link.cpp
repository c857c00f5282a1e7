/*
 * Opens a seat through the plugin's factory and turns its callbacks into calls of the game's
 * OnFriends handlers. A join stores the code and token; when the connection drops, the seat is
 * retired and, if a token is held, a timer connects a new seat that asks for the old place. seat_
 * is null between connections, and start() and answer() then do nothing.
 */
#include "shell/friends_link.h"

#include <QTimer>
#include <QUrl>
#include <algorithm>
#include <array>
#include <utility>

#include "game/friends_table.h"
#include "game/game.h"
#include "shell/friends_seat.h"

namespace {
TableRequest RequestOf(const FriendsRequest& r) {
  TableRequest t;
  t.name = QString::fromStdString(r.name);
  // A code typed as " ab3 " is sent as "AB3".
  t.code = QString::fromStdString(r.code).trimmed().toUpper();
  t.create = r.create;
  t.strong = r.strong;
  t.answerSeconds = r.answerSeconds;
  t.speed = r.speed;
  t.installId = QString::fromStdString(r.installId);
  t.member = QString::fromStdString(r.member);
  return t;
}

std::string Utf8(const QString& text) { return text.toStdString(); }
}  // namespace

FriendsLink::FriendsLink(Game& game, QObject* parent, FriendsTableFactory* (*plugin)())
    : QObject(parent), game_(game), plugin_(plugin) {}

// The game may go before the host: nothing of the table may reach it any more.
FriendsLink::~FriendsLink() { retire(); }

void FriendsLink::open(const std::string& host, int port, const FriendsRequest& request) {
  close();
  // Kept in a member because every rejoin opens the same address.
  url_ = QUrl();
  url_.setScheme("ws");
  url_.setHost(QString::fromStdString(host));
  url_.setPort(port);
  url_.setPath("/table");
  connectSeat(RequestOf(request));
}

void FriendsLink::connectSeat(const TableRequest& request) {
  FriendsTableFactory* factory = plugin_();
  // The plugin has said why on the console; the panel goes back as after a lost connection.
  if (factory == nullptr) return OnFriendsClosed(game_, {});
  FriendsSeatEvents events;
  events.joined = [this](const QString& code, const QString& token, bool creator) { joined(code, token, creator); };
  events.seats = [this](const std::array<QString, 4>& shown, const std::array<bool, 4>& people, bool started) {
    std::array<std::string, 4> names;
    std::transform(shown.begin(), shown.end(), names.begin(), Utf8);
    OnFriendsSeats(game_, names, people, started);
  };
  events.asked = [this](qint64 msLeft, std::uint32_t serial) { OnFriendsAsked(game_, static_cast<int>(msLeft), serial); };
  events.refused = [this](const QString& reason) { refused(reason); };
  events.closed = [this](const QString& reason) { lost(reason); };
  seat_ = factory->create(this, game_.friendsEvents, std::move(events));
  // seat_ is set before this call, so a callback that fires inside open() can already retire the
  // seat.
  seat_->open(url_, request);
}

void FriendsLink::joined(const QString& code, const QString& token, bool creator) {
  code_ = code;
  token_ = token;
  rejoins_ = 0;
  OnFriendsJoined(game_, Utf8(code_), creator);
}

void FriendsLink::lost(const QString& reason) {
  // Comes first because the rejoin timer connects only while seat_ is null.
  retire();
  // Losses 1 to 40 in a row each schedule a try and the 41st gives up, after 40 × 3 s = 2 minutes
  // of delays alone. A successful join sets the count back to 0.
  if (token_.isEmpty() || rejoins_ >= kMostRejoins) {
    token_.clear();
    return OnFriendsClosed(game_, Utf8(reason));
  }
  ++rejoins_;
  OnFriendsConnectionLost(game_);
  const QString token = token_;
  QTimer::singleShot(kRejoinDelayMs, this, [this, token] {
    // Unless the player left meanwhile, or came back already.
    if (token_ == token && seat_ == nullptr) connectSeat(SeatBackRequest(code_, token));
  });
}

// Once taken back, a seat the server no longer holds is lost for good.
void FriendsLink::refused(const QString& reason) {
  // With the token gone, a close that follows ends in OnFriendsClosed instead of another try.
  if (rejoins_ > 0) token_.clear();
  OnFriendsRefused(game_, Utf8(reason));
}

void FriendsLink::start() {
  if (seat_ != nullptr) seat_->start();
}

void FriendsLink::answer(AnswerMove move, std::string_view tile, std::uint32_t serial) {
  if (seat_ != nullptr) seat_->answer(move, tile, serial);
}

void FriendsLink::close() {
  // Cleared ahead of the early return: between two tries there is no seat, but a rejoin timer may
  // be pending, and the empty token no longer matches the one it captured.
  token_.clear();
  rejoins_ = 0;
  if (seat_ == nullptr) return;
  seat_->close();
  retire();
}

void FriendsLink::retire() {
  if (seat_ == nullptr) return;
  // Empties seat_ before the call, so a repeated retire() finds nothing to do; the seat deletes
  // itself later.
  std::exchange(seat_, nullptr)->retire();
}
