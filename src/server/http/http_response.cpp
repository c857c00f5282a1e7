/*
 * Builds responses and turns them into the bytes sent to the client. The factories fill in status,
 * type and body, while Serialize derives the length, the connection header and the fixed headers,
 * so these need not go into extraHeaders.
 */
#include "server/http/http_response.h"

namespace {
QByteArray ReasonPhrase(int status) {
  switch (status) {
    case 200: return "OK";
    case 400: return "Bad Request";
    case 404: return "Not Found";
    case 405: return "Method Not Allowed";
    case 408: return "Request Timeout";
    case 413: return "Content Too Large";
    case 431: return "Request Header Fields Too Large";
    case 503: return "Service Unavailable";
    // A status without a case still gets a well-formed status line, only with this general phrase.
    default: return "Error";
  }
}
}  // namespace

HttpResponse HttpResponse::html(QByteArray utf8) {
  HttpResponse r;
  r.contentType = "text/html; charset=utf-8";
  r.body = std::move(utf8);
  // Our pages load nothing from anywhere, run no script and are never drawn inside another page.
  r.extraHeaders.emplace_back("Content-Security-Policy",
                              "default-src 'none'; style-src 'unsafe-inline'; frame-ancestors 'none'");
  return r;
}

HttpResponse HttpResponse::json(QByteArray utf8) {
  HttpResponse r;
  r.contentType = "application/json";
  r.body = std::move(utf8);
  return r;
}

HttpResponse HttpResponse::error(int status) {
  HttpResponse r;
  r.status = status;
  // For 404 the body reads "404 Not Found" and a newline, sent under the struct's default
  // plain-text type.
  r.body = QByteArray::number(status) + " " + ReasonPhrase(status) + "\n";
  return r;
}

QByteArray Serialize(const HttpResponse& r, bool keepAlive, bool headOnly) {
  QByteArray out = "HTTP/1.1 " + QByteArray::number(r.status) + " " + ReasonPhrase(r.status) + "\r\n";
  out += "Content-Type: " + r.contentType + "\r\n";
  out += "Content-Length: " + QByteArray::number(r.body.size()) + "\r\n";
  out += "Cache-Control: no-store\r\nX-Content-Type-Options: nosniff\r\n";
  // Names and values go out as they stand, so neither may hold a line break: it would end the
  // header early.
  for (const auto& [name, value] : r.extraHeaders) out += name + ": " + value + "\r\n";
  // Must stay the last header, since its second CRLF ends the head.
  out += keepAlive ? "Connection: keep-alive\r\n\r\n" : "Connection: close\r\n\r\n";
  if (!headOnly) out += r.body;
  return out;
}
