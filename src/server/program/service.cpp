#include "server/program/service.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include "core/gbk.h"
#include "server/http/form_fields.h"
#include "server/pages/pages.h"
#include "server/store/report_fields.h"

namespace {
constexpr int kDefaultScoresLimit = 20;
constexpr int kLargestScoresLimit = 100;
constexpr int kRecentReportsShown = 8;
constexpr int kTopOnScorePage = 10;
constexpr int kTopOnLeaderboard = 50;

HttpResponse BadRequest(const Peer& peer, const char* reason) {
  LogRefusal(peer.address, 400, reason);
  return HttpResponse::error(400);
}

const PageTexts& TextsOf(const HttpRequest& request) {
  return TextsFor(PickLanguage(request.header("accept-language").value_or(QByteArray())));
}

bool IsReadOnly(const HttpRequest& request) { return request.method == "GET" || request.method == "HEAD"; }

QJsonObject StandingJson(const Standing& s) {
  return {{"rank", s.rank},
          {"member_number", s.memberNumber.isEmpty() ? QJsonValue() : QJsonValue(s.memberNumber)},
          {"player", PublicPlayerId(s)},
          {"name", s.name},
          {"total", s.total},
          {"reports", s.reports},
          {"last_report", QDateTime::fromMSecsSinceEpoch(s.lastMs, Qt::UTC).toString(Qt::ISODate)}};
}
}  // namespace

QByteArray AnnouncementReply(const std::optional<Announcement>& announcement) {
  // Without an announcement the markers stay out, so the game keeps the notice it shows.
  if (!announcement) return "no announcement";
  return "ggbegin" + QByteArray::fromStdString(Utf8ToGbk(announcement->text.toStdString())) + "ggend";
}

Service::Service(Store& store, Clock clock, int reportsPerAddressPerSecond)
    : store_(store), clock_(std::move(clock)), addressRate_(reportsPerAddressPerSecond) {}

HttpResponse Service::handle(const HttpRequest& request, const Peer& peer) {
  const QByteArray path = request.path();
  if (path == "/majiang/ggg.asp") {
    if (request.method != "GET" && request.method != "POST") return HttpResponse::error(405);
    return report(request, peer);
  }
  if (!IsReadOnly(request)) return HttpResponse::error(405);
  if (path == "/majiang/huiyuan.asp") return memberPage(request, peer);
  if (path == "/") return leaderboardPage(request);
  if (path == "/api/scores") return scoresApi(request, peer);
  if (path == "/api/health") return healthApi();
  return HttpResponse::error(404);
}

HttpResponse Service::report(const HttpRequest& request, const Peer& peer) {
  const auto fields = ParseFormFields(request.body);
  if (!fields) return BadRequest(peer, "report: not a form");
  const auto report = ReadReport(*fields);
  if (!report) return BadRequest(peer, "report: field missing or out of bounds");
  const qint64 now = clock_();
  if (addressRate_.allow(peer.address, now)) {
    store_.holdCommits();
    store_.recordReport(*report, now);
  }
  HttpResponse response;
  response.contentType = "text/plain; charset=GBK";
  response.body = AnnouncementReply(currentAnnouncement());
  return response;
}

// The sign-up address carries the address and phone keys; the score address does not.
HttpResponse Service::memberPage(const HttpRequest& request, const Peer& peer) {
  const PageTexts& t = TextsOf(request);
  const auto fields = ParseFormFields(request.query());
  if (!fields) return BadRequest(peer, "member page: not a form");
  if (fields->contains("dizhi") || fields->contains("dianhua")) {
    const auto member = ReadMemberDetails(*fields);
    if (!member) return BadRequest(peer, "sign-up: field too long");
    if (member->installId.isEmpty()) return HttpResponse::html(MessagePage(t, t.noInstallId));
    return HttpResponse::html(SignUpPage(t, store_.signUp(*member, clock_())));
  }
  const auto installId = BoundedField(*fields, "jiqima", kLongestInstallId);
  const auto number = BoundedField(*fields, "zhucehao", kLongestMemberNumber);
  if (!installId || !number) return BadRequest(peer, "score page: field too long");
  std::optional<Standing> me = installId->isEmpty() ? std::nullopt : store_.standing(*installId);
  if (!me) me = store_.standingOfMember(number->trimmed());
  const auto recent = me ? store_.recentReports(me->installId, kRecentReportsShown) : std::vector<ReportLine>{};
  const auto tableHands = store_.recentTableHands(me ? me->installId : *installId, number->trimmed(), kRecentReportsShown);
  return HttpResponse::html(ScorePage(t, me, recent, store_.leaderboard(kTopOnScorePage), tableHands));
}

HttpResponse Service::leaderboardPage(const HttpRequest& request) {
  return HttpResponse::html(
      LeaderboardPage(TextsOf(request), store_.leaderboard(kTopOnLeaderboard), currentAnnouncement()));
}

HttpResponse Service::scoresApi(const HttpRequest& request, const Peer& peer) {
  const auto fields = ParseFormFields(request.query());
  if (!fields) return BadRequest(peer, "scores: not a query");
  int limit = kDefaultScoresLimit;
  if (const auto text = BoundedField(*fields, "limit", 3); text && !text->isEmpty()) {
    bool ok = false;
    limit = text->toInt(&ok);
    if (!ok || limit < 1 || limit > kLargestScoresLimit) return BadRequest(peer, "scores: limit out of range");
  } else if (!text) {
    return BadRequest(peer, "scores: limit out of range");
  }
  QJsonArray rows;
  for (const Standing& s : store_.leaderboard(limit)) rows.append(StandingJson(s));
  return HttpResponse::json(QJsonDocument(QJsonObject{{"scores", rows}}).toJson(QJsonDocument::Compact));
}

// A balancer reads 503 as down; the body names why for whoever looks.
HttpResponse Service::healthApi() {
  const auto problem = store_.writeProblem(clock_());
  if (!problem) return HttpResponse::json(R"({"ok":true})");
  HttpResponse response =
      HttpResponse::json(QJsonDocument(QJsonObject{{"ok", false}, {"problem", *problem}}).toJson(QJsonDocument::Compact));
  response.status = 503;
  return response;
}

std::optional<Announcement> Service::currentAnnouncement() {
  const qint64 now = clock_();
  if (announcementReadMs_ < 0 || now - announcementReadMs_ >= 1000 || now < announcementReadMs_) {
    announcement_ = store_.latestAnnouncement();
    announcementReadMs_ = now;
  }
  return announcement_;
}
