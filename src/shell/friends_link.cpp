#include "shell/friends_link.h"

#include <QTimer>
#include <QUrl>

#include "game/friends_table.h"
#include "game/game.h"
#include "netplay/table_client.h"

namespace {
TableRequest RequestOf(const FriendsRequest& r) {
  TableRequest t;
  t.name = QString::fromStdString(r.name);
  t.code = QString::fromStdString(r.code).trimmed().toUpper();
  t.create = r.create;
  t.strong = r.strong;
  t.answerSeconds = r.answerSeconds;
  t.speed = r.speed;
  t.installId = QString::fromStdString(r.installId);
  t.member = QString::fromStdString(r.member);
  return t;
}
}  // namespace

FriendsLink::FriendsLink(Game& game, QObject* parent) : QObject(parent), game_(game) {}

// The game may go before the host: nothing of the table may reach it any more.
FriendsLink::~FriendsLink() {
  if (client_) client_->disconnect(this);
  client_.reset();
}

void FriendsLink::open(const std::string& host, int port, const FriendsRequest& request) {
  close();
  url_ = QUrl();
  url_.setScheme("ws");
  url_.setHost(QString::fromStdString(host));
  url_.setPort(port);
  url_.setPath("/table");
  connectClient(RequestOf(request));
}

void FriendsLink::connectClient(const TableRequest& request) {
  client_ = std::make_unique<TableClient>(game_.friendsEvents);
  TableClient* c = client_.get();
  connect(c, &TableClient::joined, this, &FriendsLink::joined);
  connect(c, &TableClient::seatsChanged, this, &FriendsLink::tellSeats);
  connect(c, &TableClient::asked, this, &FriendsLink::tellAsk);
  connect(c, &TableClient::refused, this, &FriendsLink::refused);
  connect(c, &TableClient::closed, this, &FriendsLink::lost);
  c->open(url_, request);
}

void FriendsLink::joined() {
  code_ = client_->code();
  token_ = client_->token();
  rejoins_ = 0;
  OnFriendsJoined(game_, code_.toStdString(), client_->isCreator());
  tellSeats();
}

void FriendsLink::lost(const QString& reason) {
  retire();
  if (token_.isEmpty() || rejoins_ >= kMostRejoins) {
    token_.clear();
    return OnFriendsClosed(game_, reason.toStdString());
  }
  ++rejoins_;
  OnFriendsConnectionLost(game_);
  const QString token = token_;
  QTimer::singleShot(kRejoinDelayMs, this, [this, token] {
    // Unless the player left meanwhile, or came back already.
    if (token_ == token && !client_) connectClient(SeatBackRequest(code_, token));
  });
}

// Once taken back, a seat the server no longer holds is lost for good.
void FriendsLink::refused(const QString& reason) {
  if (rejoins_ > 0) token_.clear();
  OnFriendsRefused(game_, reason.toStdString());
}

void FriendsLink::start() {
  if (client_) client_->start();
}

void FriendsLink::answer(AnswerMove move, std::string_view tile) {
  if (client_) client_->answer(move, tile);
}

void FriendsLink::close() {
  token_.clear();
  rejoins_ = 0;
  if (!client_) return;
  client_->close();
  retire();
}

void FriendsLink::retire() {
  if (!client_) return;
  client_->disconnect(this);
  // Deleted once the event loop is back: this may be asked from inside one of its signals.
  client_.release()->deleteLater();
}
void FriendsLink::tellSeats() {
  std::array<std::string, 4> names;
  const std::array<QString, 4> shown = client_->names();
  for (std::size_t s = 0; s < 4; ++s) names[s] = shown[s].toStdString();
  OnFriendsSeats(game_, names, client_->people(), client_->started());
}

void FriendsLink::tellAsk() {
  const std::optional<qint64> left = client_->answerDeadlineMs();
  OnFriendsAsked(game_, left ? static_cast<int>(*left) : -1);
}
