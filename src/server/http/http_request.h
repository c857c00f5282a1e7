#pragma once
#include <QByteArray>
#include <QList>
#include <cstddef>
#include <optional>
#include <utility>
#include <vector>

// One request as it came off the wire. Header names are kept in lower case.
struct HttpRequest {
  QByteArray method;
  QByteArray target;  // path and query, still escaped
  int minorVersion = 1;
  std::vector<std::pair<QByteArray, QByteArray>> headers;
  QByteArray body;

  std::optional<QByteArray> header(const QByteArray& lowerName) const;
  QByteArray path() const;
  QByteArray query() const;
  bool wantsClose() const;
};

// How far a client may go before its request is refused.
struct RequestLimits {
  std::size_t maxHeadBytes = 8192;  // request line and headers
  std::size_t maxHeaderCount = 64;
  std::size_t maxBodyBytes = 4096;
  std::size_t maxTargetBytes = 2048;
};

// Reads requests out of the bytes a connection has received so far. A request the parser
// refuses leaves the connection unusable: the caller answers with the status and closes.
class RequestParser {
 public:
  enum class State { NeedMore, Complete, Refused };

  explicit RequestParser(RequestLimits limits = {}) : limits_(limits) {}

  // Takes what it can from the front of buffer.
  State parse(QByteArray& buffer);
  HttpRequest takeRequest() { return std::exchange(request_, {}); }
  const HttpRequest& head() const { return request_; }  // once the head is read, before the body
  bool underway() const { return bodyLength_.has_value(); }  // a head read, its body not all here
  int refusalStatus() const { return refusalStatus_; }
  const char* refusalReason() const { return refusalReason_; }

 private:
  State refuse(int status, const char* reason);
  State parseHead(const QByteArray& head);
  bool parseRequestLine(const QByteArray& line);
  bool parseHeaderLine(const QByteArray& line);
  State readContentLength();

  RequestLimits limits_;
  HttpRequest request_;
  std::optional<std::size_t> bodyLength_;  // set once the head is read
  int refusalStatus_ = 0;
  const char* refusalReason_ = "";
};
