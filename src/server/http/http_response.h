#pragma once
#include <QByteArray>
#include <utility>
#include <vector>

struct HttpResponse {
  int status = 200;
  QByteArray contentType = "text/plain; charset=utf-8";
  QByteArray body;
  std::vector<std::pair<QByteArray, QByteArray>> extraHeaders;

  static HttpResponse html(QByteArray utf8);
  static HttpResponse json(QByteArray utf8);
  static HttpResponse error(int status);
};

// The bytes on the wire. A HEAD answer leaves the body out but keeps its length.
QByteArray Serialize(const HttpResponse& response, bool keepAlive, bool headOnly);
