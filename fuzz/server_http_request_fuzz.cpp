// The server's request parser fed a connection's bytes in arbitrary pieces: it reads the same
// requests and ends the same way as when they all arrive at once. Every request it completes
// keeps within the limits; a refusal carries a status the server answers with.
//
// Input: byte 0 holds the number of cuts (low four bits) and whether to parse under small limits
// (bit 7), which the fuzzer reaches far sooner; then two bytes per cut, its place as a fraction of
// the bytes; the rest is what the client sent.
#include <algorithm>
#include <string>
#include <vector>

#include "fuzz_targets.h"
#include "server/http/http_request.h"
#include "text_checks.h"

namespace {
constexpr RequestLimits kSmallLimits{64, 4, 32, 24};

struct Arrivals {
  QByteArray bytes;
  std::vector<qsizetype> cuts;  // ascending places in bytes
  RequestLimits limits;
};

Arrivals ReadArrivals(std::string_view input) {
  const PiecedInput pieced = ReadPiecedInput(input);
  Arrivals arrivals;
  arrivals.bytes = QByteArray(pieced.bytes.data(), static_cast<qsizetype>(pieced.bytes.size()));
  if (pieced.flags & 0x80) arrivals.limits = kSmallLimits;
  for (const std::size_t cut : CutPlaces(pieced.fractions, pieced.bytes.size())) {
    arrivals.cuts.push_back(static_cast<qsizetype>(cut));
  }
  return arrivals;
}

// A request as one line of text per part, to compare and to show.
std::string Shown(const HttpRequest& request) {
  std::string shown = request.method.toStdString() + " " + request.target.toStdString() + " 1." +
                      std::to_string(request.minorVersion) + "\n";
  for (const auto& [name, value] : request.headers) shown += name.toStdString() + ": " + value.toStdString() + "\n";
  return shown + "body " + request.body.toStdString() + "\n";
}

bool IsLowerCase(const QByteArray& name) {
  return std::none_of(name.begin(), name.end(), [](char c) { return c >= 'A' && c <= 'Z'; });
}

void CheckRequest(const HttpRequest& request, const RequestLimits& limits) {
  const std::string shown = Shown(request);
  std::size_t head = static_cast<std::size_t>(request.method.size() + request.target.size());
  for (const auto& [name, value] : request.headers) {
    head += static_cast<std::size_t>(name.size() + value.size());
    FuzzCheck(!name.isEmpty() && IsLowerCase(name), "header names are kept in lower case", shown);
  }
  FuzzCheck(head <= limits.maxHeadBytes, "a request's head keeps within its limit", shown);
  FuzzCheck(request.headers.size() <= limits.maxHeaderCount, "a request has no more headers than allowed", shown);
  FuzzCheck(static_cast<std::size_t>(request.body.size()) <= limits.maxBodyBytes, "a request's body keeps within its limit", shown);
  FuzzCheck(static_cast<std::size_t>(request.target.size()) <= limits.maxTargetBytes && request.target.startsWith('/'),
            "a request's target is a bounded path", shown);
  FuzzCheck(request.minorVersion == 0 || request.minorVersion == 1, "a request is HTTP/1.0 or 1.1", shown);
}

// What a parser made of the bytes so far: the requests it completed, then how it stands.
struct Outcome {
  std::string told;
  bool refused = false;
};

// Parses all that the buffer holds, as the server does after each arrival.
void ParseArrived(RequestParser& parser, QByteArray& buffer, const RequestLimits& limits, Outcome& outcome) {
  if (outcome.refused) return;
  for (;;) {
    const qsizetype before = buffer.size();
    const RequestParser::State state = parser.parse(buffer);
    FuzzCheck(buffer.size() <= before, "the parser only takes bytes away");
    if (state == RequestParser::State::NeedMore) return;
    if (state == RequestParser::State::Refused) {
      const int status = parser.refusalStatus();
      FuzzCheck(status == 400 || status == 413 || status == 431, "a refusal has a status the server answers with",
                std::to_string(status));
      FuzzCheck(*parser.refusalReason() != '\0', "a refusal has a reason");
      outcome.told += "refused " + std::to_string(status) + "\n";
      outcome.refused = true;
      return;
    }
    const HttpRequest request = parser.takeRequest();
    CheckRequest(request, limits);
    outcome.told += Shown(request);
  }
}

Outcome InOnePiece(const Arrivals& arrivals) {
  RequestParser parser(arrivals.limits);
  QByteArray buffer = arrivals.bytes;
  Outcome outcome;
  ParseArrived(parser, buffer, arrivals.limits, outcome);
  return outcome;
}

Outcome InPieces(const Arrivals& arrivals) {
  RequestParser parser(arrivals.limits);
  QByteArray buffer;
  Outcome outcome;
  qsizetype from = 0;
  std::vector<qsizetype> ends = arrivals.cuts;
  ends.push_back(arrivals.bytes.size());
  for (const qsizetype end : ends) {
    buffer += arrivals.bytes.mid(from, end - from);
    from = end;
    ParseArrived(parser, buffer, arrivals.limits, outcome);
  }
  return outcome;
}
}  // namespace

int FuzzServerHttpRequest(const std::uint8_t* data, std::size_t size) {
  const Arrivals arrivals = ReadArrivals(AsText(data, size));
  const Outcome whole = InOnePiece(arrivals);
  const Outcome pieces = InPieces(arrivals);
  FuzzCheck(pieces.told == whole.told, "bytes in pieces read as they do in one piece",
            "in one piece:\n" + whole.told + "in pieces:\n" + pieces.told);
  return 0;
}
