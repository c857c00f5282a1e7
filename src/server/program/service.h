#pragma once
#include <functional>
#include <optional>

#include "server/http/address_rate.h"
#include "server/http/http_request.h"
#include "server/http/http_response.h"
#include "server/http/http_server.h"
#include "server/store/store.h"

// What the server answers: the game's score report, the member pages, the leaderboard and the
// JSON interface. Holds nothing a second process would need: every answer comes from the store.
class Service {
 public:
  using Clock = std::function<qint64()>;  // milliseconds since the epoch
  static constexpr int kReportsPerAddressPerSecond = 20;

  Service(Store& store, Clock clock, int reportsPerAddressPerSecond = kReportsPerAddressPerSecond);

  HttpResponse handle(const HttpRequest& request, const Peer& peer);
  // Before the replies of a turn go out: commits the reports they acknowledge.
  bool settle() { return store_.commitHeld(); }

 private:
  HttpResponse report(const HttpRequest& request, const Peer& peer);
  HttpResponse memberPage(const HttpRequest& request, const Peer& peer);
  HttpResponse leaderboardPage(const HttpRequest& request);
  HttpResponse scoresApi(const HttpRequest& request, const Peer& peer);
  HttpResponse healthApi();
  std::optional<Announcement> currentAnnouncement();

  Store& store_;
  Clock clock_;
  AddressRate addressRate_;
  // The newest announcement, read again at most once a second.
  std::optional<Announcement> announcement_;
  qint64 announcementReadMs_ = -1;
};

// The report's answer: the announcement between the markers, in the GBK bytes the game decodes.
QByteArray AnnouncementReply(const std::optional<Announcement>& announcement);
