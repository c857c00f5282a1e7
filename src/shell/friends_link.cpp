#include "shell/friends_link.h"

#include <QUrl>

#include "game/friends_table.h"
#include "game/game.h"
#include "netplay/table_client.h"

namespace {
AnswerMove MoveOf(FriendsMove move) {
  switch (move) {
    case FriendsMove::Discard: return AnswerMove::Discard;
    case FriendsMove::Pong: return AnswerMove::Pong;
    case FriendsMove::Kong: return AnswerMove::Kong;
    case FriendsMove::Win: return AnswerMove::Win;
    case FriendsMove::Pass: return AnswerMove::Pass;
    case FriendsMove::Ready: return AnswerMove::Ready;
  }
  return AnswerMove::Pass;
}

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
  client_ = std::make_unique<TableClient>(game_.friendsEvents);
  TableClient* c = client_.get();
  connect(c, &TableClient::joined, this, [this, c] {
    OnFriendsJoined(game_, c->code().toStdString(), c->isCreator());
    tellSeats();
  });
  connect(c, &TableClient::seatsChanged, this, &FriendsLink::tellSeats);
  connect(c, &TableClient::asked, this, &FriendsLink::tellAsk);
  connect(c, &TableClient::refused, this, [this](const QString& reason) { OnFriendsRefused(game_, reason.toStdString()); });
  connect(c, &TableClient::closed, this, [this](const QString& reason) { OnFriendsClosed(game_, reason.toStdString()); });
  QUrl url;
  url.setScheme("ws");
  url.setHost(QString::fromStdString(host));
  url.setPort(port);
  url.setPath("/table");
  c->open(url, RequestOf(request));
}

void FriendsLink::start() {
  if (client_) client_->start();
}

void FriendsLink::answer(FriendsMove move, std::string_view tile) {
  if (client_) client_->answer(MoveOf(move), tile);
}

void FriendsLink::close() {
  if (!client_) return;
  client_->disconnect(this);
  client_->close();
  // Deleted once the event loop is back: a close may be asked from inside one of its signals.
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
