#include "server/http/http_request.h"

#include <algorithm>

namespace {
// A head ending at its limit may still be missing this much of the blank line that ends it.
constexpr std::size_t kBlankLineTail = 3;

bool IsTokenChar(char c) {
  const auto u = static_cast<unsigned char>(c);
  if (u <= 0x20 || u >= 0x7F) return false;
  return QByteArray("\"(),/:;<=>?@[\\]{}").indexOf(c) < 0;
}

bool IsToken(const QByteArray& text) { return !text.isEmpty() && std::all_of(text.begin(), text.end(), IsTokenChar); }

// Visible ASCII only: bytes above 0x7F in a target were never escaped.
bool IsTargetChar(char c) {
  const auto u = static_cast<unsigned char>(c);
  return u > 0x20 && u < 0x7F;
}

bool IsFieldValueChar(char c) {
  const auto u = static_cast<unsigned char>(c);
  return u == '\t' || (u >= 0x20 && u != 0x7F);
}

// Ends at the first CR LF CR LF or LF LF; npos when the head is not complete yet.
qsizetype HeadEnd(const QByteArray& buffer, qsizetype* separatorLength) {
  const qsizetype crlf = buffer.indexOf("\r\n\r\n");
  const qsizetype lf = buffer.indexOf("\n\n");
  if (crlf >= 0 && (lf < 0 || crlf < lf)) {
    *separatorLength = 4;
    return crlf;
  }
  *separatorLength = 2;
  return lf;
}
// A method's bytes before its first space: anything else there (a TLS opening, say) can never
// become a request, however long one waits for its line to end.
// Only the bytes a head may hold count: past them the head is refused as too long, however it
// arrives.
bool OpensLikeAMethod(const QByteArray& buffer, std::size_t headLimit) {
  // A carriage return alone may begin a blank line before the request, its line feed to come.
  if (buffer == "\r") return true;
  // The method ends at the first blank, or at the line's end, which the request line judges.
  const auto judged = buffer.begin() + std::min<qsizetype>(buffer.size(), static_cast<qsizetype>(headLimit + kBlankLineTail));
  const auto end = std::find_if(buffer.begin(), judged, [](char c) { return c == ' ' || c == '\r' || c == '\n'; });
  return std::all_of(buffer.begin(), end, IsTokenChar);
}

// The request line without its line end, once it has all arrived.
std::optional<QByteArray> CompleteFirstLine(const QByteArray& buffer) {
  const qsizetype end = buffer.indexOf('\n');
  if (end < 0) return std::nullopt;
  return buffer.left(end > 0 && buffer[end - 1] == '\r' ? end - 1 : end);
}
}  // namespace

std::optional<QByteArray> HttpRequest::header(const QByteArray& lowerName) const {
  for (const auto& [name, value] : headers) {
    if (name == lowerName) return value;
  }
  return std::nullopt;
}

QByteArray HttpRequest::path() const {
  const qsizetype question = target.indexOf('?');
  return question < 0 ? target : target.left(question);
}

QByteArray HttpRequest::query() const {
  const qsizetype question = target.indexOf('?');
  return question < 0 ? QByteArray() : target.mid(question + 1);
}

bool HttpRequest::wantsClose() const {
  const QByteArray connection = header("connection").value_or(QByteArray()).toLower();
  if (minorVersion == 0) return !connection.contains("keep-alive");
  return connection.contains("close");
}

RequestParser::State RequestParser::refuse(int status, const char* reason) {
  refusalStatus_ = status;
  refusalReason_ = reason;
  return State::Refused;
}

RequestParser::State RequestParser::parse(QByteArray& buffer) {
  if (refusalStatus_ != 0) return State::Refused;
  if (!bodyLength_) {
    // Blank lines before a request are tolerated, as HTTP/1.1 asks.
    while (buffer.startsWith("\r\n") || buffer.startsWith("\n")) buffer.remove(0, buffer.startsWith("\r") ? 2 : 1);
    // A first line that can never start a request is refused without waiting for the rest.
    if (!OpensLikeAMethod(buffer, limits_.maxHeadBytes)) return refuse(400, "not an HTTP request");
    // One longer than the head may be is refused as too long, however it arrives.
    const auto firstLine = CompleteFirstLine(buffer);
    const bool lineFits = firstLine && static_cast<std::size_t>(firstLine->size()) <= limits_.maxHeadBytes;
    if (lineFits && !parseRequestLine(*firstLine)) return refuse(400, "bad request line");
    qsizetype separator = 0;
    const qsizetype end = HeadEnd(buffer, &separator);
    if (end < 0) {
      if (static_cast<std::size_t>(buffer.size()) > limits_.maxHeadBytes + kBlankLineTail) return refuse(431, "head too long");
      return State::NeedMore;
    }
    if (static_cast<std::size_t>(end) > limits_.maxHeadBytes) return refuse(431, "head too long");
    const State head = parseHead(buffer.left(end));
    if (head == State::Refused) return head;
    buffer.remove(0, end + separator);
  }
  if (static_cast<std::size_t>(buffer.size()) < *bodyLength_) return State::NeedMore;
  request_.body = buffer.left(static_cast<qsizetype>(*bodyLength_));
  buffer.remove(0, static_cast<qsizetype>(*bodyLength_));
  bodyLength_.reset();
  return State::Complete;
}

RequestParser::State RequestParser::parseHead(const QByteArray& head) {
  request_ = {};
  QList<QByteArray> lines = head.split('\n');
  for (auto& line : lines) {
    if (line.endsWith('\r')) line.chop(1);
  }
  if (!parseRequestLine(lines.front())) return refuse(400, "bad request line");
  if (static_cast<std::size_t>(lines.size() - 1) > limits_.maxHeaderCount) return refuse(431, "too many headers");
  for (qsizetype i = 1; i < lines.size(); ++i) {
    if (!parseHeaderLine(lines[i])) return refuse(400, "bad header line");
  }
  // Two framings in one request are how requests are smuggled past a proxy.
  if (request_.header("transfer-encoding")) return refuse(400, "transfer-encoding not accepted");
  return readContentLength();
}

bool RequestParser::parseRequestLine(const QByteArray& line) {
  const QList<QByteArray> parts = line.split(' ');
  if (parts.size() != 3 || !IsToken(parts[0])) return false;
  const QByteArray& target = parts[1];
  if (!target.startsWith('/') || static_cast<std::size_t>(target.size()) > limits_.maxTargetBytes) return false;
  if (!std::all_of(target.begin(), target.end(), IsTargetChar)) return false;
  if (parts[2] != "HTTP/1.1" && parts[2] != "HTTP/1.0") return false;
  request_.method = parts[0];
  request_.target = target;
  request_.minorVersion = parts[2].back() - '0';
  return true;
}

bool RequestParser::parseHeaderLine(const QByteArray& line) {
  const qsizetype colon = line.indexOf(':');
  if (colon <= 0) return false;
  const QByteArray name = line.left(colon);
  const QByteArray value = line.mid(colon + 1).trimmed();
  if (!IsToken(name) || !std::all_of(value.begin(), value.end(), IsFieldValueChar)) return false;
  request_.headers.emplace_back(name.toLower(), value);
  return true;
}

RequestParser::State RequestParser::readContentLength() {
  std::optional<QByteArray> length;
  for (const auto& [name, value] : request_.headers) {
    if (name != "content-length") continue;
    if (length && *length != value) return refuse(400, "conflicting content-length");
    length = value;
  }
  if (!length) {
    bodyLength_ = 0;
    return State::NeedMore;
  }
  const bool digits = !length->isEmpty() && length->size() <= 9 &&
                      std::all_of(length->begin(), length->end(), [](char c) { return c >= '0' && c <= '9'; });
  if (!digits) return refuse(400, "bad content-length");
  bodyLength_ = length->toULongLong();
  if (*bodyLength_ > limits_.maxBodyBytes) return refuse(413, "body too long");
  return State::NeedMore;
}
