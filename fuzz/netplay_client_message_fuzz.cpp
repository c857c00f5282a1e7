// Any text a client sends to a table: the server reads a message that keeps the protocol's
// bounds, or refuses it with a reason. A message read, written back as the client writes it,
// reads the same again.
#include <QString>
#include <string>
#include <variant>

#include "core/overloaded.h"
#include "fuzz_targets.h"
#include "netplay/protocol.h"

namespace {
// A create request may leave the code empty; joining and rejoining need a real one, so their
// checks call IsTableCode directly.
bool IsCodeOrEmpty(const QString& code) { return code.isEmpty() || IsTableCode(code); }

void CheckBounds(const ClientMessage& message, const std::string& shown) {
  const bool bounded = std::visit(
      Overloaded{
          [](const CreateRequest& c) {
            return c.name.size() <= kLongestPlayerName && IsCodeOrEmpty(c.code) && c.answerSeconds >= 0 &&
                   c.answerSeconds <= kLongestAnswerSeconds && c.speed >= 0 && c.speed <= kSlowestSpeed;
          },
          [](const JoinRequest& j) { return j.name.size() <= kLongestPlayerName && IsTableCode(j.code); },
          [](const RejoinRequest& r) { return IsTableCode(r.code) && !r.token.isEmpty(); },
          [](const StartRequest&) { return true; },
          [](const AnswerRequest& a) {
            // Only a discard names a tile, and it must be a kind code; with any other move even a
            // valid tile breaks the bound.
            return a.move == AnswerMove::Discard ? IsTileKindCode(a.tile.toStdString()) : a.tile.isEmpty();
          },
      },
      message);
  FuzzCheck(bounded, "a message read keeps the protocol's bounds", shown);
}
}  // namespace

int FuzzNetplayClientMessage(const std::uint8_t* data, std::size_t size) {
  const QByteArray text(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
  const auto read = ReadClientMessage(text);
  if (const auto* reason = std::get_if<QString>(&read)) {
    FuzzCheck(!reason->isEmpty(), "a refusal gives its reason");
    return 0;
  }
  const ClientMessage& message = std::get<ClientMessage>(read);
  // Written before the bounds are checked, because this text is also the detail that a broken
  // check reports.
  const QByteArray written = Encode(message);
  CheckBounds(message, written.toStdString());
  // The written form can differ in length from the text that was read, so the limit is tested on
  // it separately.
  FuzzCheck(written.size() <= kLargestMessageBytes, "a message read fits in a message when written",
            written.toStdString());
  const auto again = ReadClientMessage(written);
  const auto* reread = std::get_if<ClientMessage>(&again);
  // Compares the two written forms, not the input: the input may be laid out differently, but
  // reading the written text and writing it once more must give the same bytes.
  FuzzCheck(reread != nullptr && Encode(*reread) == written, "a message written back reads the same",
            written.toStdString());
  return 0;
}
