#pragma once
#include <QByteArray>
#include <QJsonObject>
#include <QString>
#include <cstdint>
#include <optional>
#include <string_view>
#include <variant>

#include "engine/answer_move.h"
#include "engine/table_play.h"

// The table protocol's messages (docs/table-protocol.md): small JSON objects with "v" and
// "type". Both ends check what they read here; a message that fails a check is refused with
// the reason and changes nothing.
inline constexpr int kProtocolVersion = 2;
inline constexpr qsizetype kLargestMessageBytes = 4096;
inline constexpr qsizetype kLongestPlayerName = 24;
inline constexpr qsizetype kTableCodeLength = 6;
inline constexpr int kLongestAnswerSeconds = 300;
inline constexpr int kSlowestSpeed = 30;
// The desktop game's own pace: its speed bar starts at 12.
inline constexpr int kDefaultSpeed = 12;
inline constexpr int kDefaultAnswerSeconds = 20;


struct CreateRequest {
  QString name;
  bool strong = false;
  int answerSeconds = 0;  // 0: the server's own choice
  int speed = kDefaultSpeed;
  QString code;  // wanted; empty: the server picks one
  QString installId;
  QString member;
};
struct JoinRequest {
  QString code;
  QString name;
  QString installId;
  QString member;
};
struct RejoinRequest {
  QString code;
  QString token;
};
struct StartRequest {};
struct AnswerRequest {
  AnswerMove move = AnswerMove::Pass;
  QString tile;  // for a discard: a real tile's code
  std::uint32_t serial = 0;  // the ask's it answers
};
using ClientMessage = std::variant<CreateRequest, JoinRequest, RejoinRequest, StartRequest, AnswerRequest>;

// What a client sent, or why it is refused.
std::variant<ClientMessage, QString> ReadClientMessage(const QByteArray& text);
QByteArray Encode(const ClientMessage& message);

// A server message: the object with "v" and "type" added, as compact JSON.
QByteArray ServerMessage(const char* type, QJsonObject fields = {});
QByteArray ErrorMessage(const QString& reason);
// A server message read back: its object with "type" kept, or nothing for text that is not one.
std::optional<QJsonObject> ReadServerMessage(const QByteArray& text);

// Six characters without the ones that read alike (0 O, 1 I L).
inline constexpr std::string_view kCodeAlphabet = "23456789ABCDEFGHJKMNPQRSTUVWXYZ";
bool IsTableCode(const QString& code);
bool IsTileKindCode(std::string_view code);
std::optional<AnswerMove> MoveNamed(const QString& name);
