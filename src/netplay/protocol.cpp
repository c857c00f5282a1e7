/*
 * Turns protocol messages into JSON text and back, with checks on the way in. A client's bytes
 * enter ReadClientMessage, which tests size, syntax, version and type in that order, then hands
 * the object to the reader for that type. The reader returns either a filled request or the reason
 * for refusal, so a half-checked request cannot come out. Encode is the opposite direction, and
 * leaves out values that the readers take as absent. Server messages get a lighter check: version
 * and a type string, with the other fields left to the receiver. No state is kept between calls.
 */
#include "netplay/protocol.h"

#include <QJsonDocument>
#include <array>
#include <limits>

#include "core/overloaded.h"
#include "core/tile_counts.h"

namespace {
using Read = std::variant<ClientMessage, QString>;

// These lengths are compared with QString::size, so they count UTF-16 units, not bytes.
constexpr qsizetype kLongestInstallId = 64;
constexpr qsizetype kLongestMember = 32;
constexpr qsizetype kTokenLength = 32;

// A character beyond U+FFFF is stored as two surrogates, so an emoji such as U+1F600 is refused
// along with control and format characters. Empty text passes.
bool IsPlainText(const QString& text) {
  for (const QChar c : text) {
    if (c.category() == QChar::Other_Control || c.category() == QChar::Other_Format || c.isSurrogate()) return false;
  }
  return true;
}

// A text field: absent reads as empty; anything but a bounded plain string is refused.
std::optional<QString> TextField(const QJsonObject& o, const char* key, qsizetype longest) {
  const QJsonValue value = o.value(QLatin1String(key));
  if (value.isUndefined()) return QString();
  // A JSON null is not the same as an absent key: it is no string, so it is refused here.
  if (!value.isString()) return std::nullopt;
  const QString text = value.toString();
  if (text.size() > longest || !IsPlainText(text)) return std::nullopt;
  return text;
}

// The fallback is returned without a range check, so it may lie outside least to most. With
// answerSeconds (fallback 0, range 1 to 300), an absent field gives 0 but a sent 0 is refused.
// 12.0 reads as 12, while 12.5 is refused.
std::optional<int> NumberField(const QJsonObject& o, const char* key, int fallback, int least, int most) {
  const QJsonValue value = o.value(QLatin1String(key));
  if (value.isUndefined()) return fallback;
  if (!value.isDouble()) return std::nullopt;
  const double number = value.toDouble();
  // The range first: converting a double beyond int is undefined.
  if (!(number >= least && number <= most) || number != static_cast<int>(number)) return std::nullopt;
  return static_cast<int>(number);
}

// Checks the form only: 32 digits from 0-9 and a-f. Capital A-F fails.
bool IsToken(const QString& token) {
  if (token.size() != kTokenLength) return false;
  for (const QChar c : token) {
    if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'))) return false;
  }
  return true;
}

Read ReadCreate(const QJsonObject& o) {
  const auto name = TextField(o, "name", kLongestPlayerName);
  const auto code = TextField(o, "code", kTableCodeLength);
  const auto installId = TextField(o, "installId", kLongestInstallId);
  const auto member = TextField(o, "member", kLongestMember);
  const auto seconds = NumberField(o, "answerSeconds", 0, 1, kLongestAnswerSeconds);
  const auto speed = NumberField(o, "speed", kDefaultSpeed, 0, kSlowestSpeed);
  // An absent value passes the check below and toBool turns it into false.
  const QJsonValue strong = o.value("strong");
  if (!name || !code || !installId || !member) return QString("create: a text field is not plain text or too long");
  if (!seconds || !speed) return QString("create: answerSeconds or speed out of range");
  if (!strong.isUndefined() && !strong.isBool()) return QString("create: strong is true or false");
  // The length limit alone would let a shorter code through. Empty stays allowed, for a table
  // whose code the server picks.
  if (!code->isEmpty() && !IsTableCode(*code)) return QString("create: not a table code");
  return ClientMessage{CreateRequest{*name, strong.toBool(), *seconds, *speed, *code, *installId, *member}};
}

Read ReadJoin(const QJsonObject& o) {
  const auto name = TextField(o, "name", kLongestPlayerName);
  const auto code = TextField(o, "code", kTableCodeLength);
  const auto installId = TextField(o, "installId", kLongestInstallId);
  const auto member = TextField(o, "member", kLongestMember);
  if (!name || !code || !installId || !member) return QString("join: a text field is not plain text or too long");
  // This also makes the code compulsory: an absent one reads as empty and fails the length test in
  // IsTableCode.
  if (!IsTableCode(*code)) return QString("join: not a table code");
  return ClientMessage{JoinRequest{*code, *name, *installId, *member}};
}

// Neither field has a test for being absent, since the empty text it reads as is neither a table
// code nor a token.
Read ReadRejoin(const QJsonObject& o) {
  const auto code = TextField(o, "code", kTableCodeLength);
  const auto token = TextField(o, "token", kTokenLength);
  if (!code || !IsTableCode(*code)) return QString("rejoin: not a table code");
  if (!token || !IsToken(*token)) return QString("rejoin: not a token");
  return ClientMessage{RejoinRequest{*code, *token}};
}

std::optional<std::uint32_t> SerialField(const QJsonObject& o) {
  const QJsonValue value = o.value("serial");
  // A missing or non-number serial becomes -1, which fails the range below. There is no fallback,
  // because an answer must say which ask it belongs to.
  const double number = value.toDouble(-1);
  // The cast has to come after the range test, since converting a double outside the target range
  // is undefined. A double holds every 32-bit whole number exactly, so 4294967295 still compares
  // equal.
  if (!value.isDouble() || !(number >= 0 && number <= std::numeric_limits<std::uint32_t>::max()) || number != static_cast<std::uint32_t>(number)) return std::nullopt;
  return static_cast<std::uint32_t>(number);
}

Read ReadAnswer(const QJsonObject& o) {
  const QJsonValue move = o.value("move");
  const auto named = move.isString() ? MoveNamed(move.toString()) : std::nullopt;
  if (!named) return QString("answer: unknown move");
  const auto serial = SerialField(o);
  if (!serial) return QString("answer: no serial");
  // A tile sent with another move is ignored, not refused, and the request's tile stays empty.
  // Whether the move is allowed at this moment is not decided here.
  if (*named != AnswerMove::Discard) return ClientMessage{AnswerRequest{*named, {}, *serial}};
  const QJsonValue tile = o.value("tile");
  if (!tile.isString() || !IsTileKindCode(tile.toString().toStdString())) return QString("answer: unknown tile");
  return ClientMessage{AnswerRequest{AnswerMove::Discard, tile.toString(), *serial}};
}

// Takes and returns the object by value so that calls can be nested. Leaving an empty text out
// loses nothing, as TextField reads an absent key as empty.
QJsonObject Optional(QJsonObject o, const char* key, const QString& text) {
  if (!text.isEmpty()) o.insert(QLatin1String(key), text);
  return o;
}
}  // namespace

bool IsTableCode(const QString& code) {
  if (code.size() != kTableCodeLength) return false;
  for (const QChar c : code) {
    // The ASCII test must precede the narrowing: U+0141 cut to eight bits would become 0x41, the
    // letter A, and pass. Lower-case letters are not in the alphabet and fail.
    if (c.unicode() > 127 || kCodeAlphabet.find(static_cast<char>(c.unicode())) == std::string_view::npos) return false;
  }
  return true;
}

bool IsTileKindCode(std::string_view code) { return code.size() == 2 && KindIndex(code) >= 0; }

std::optional<AnswerMove> MoveNamed(const QString& name) {
  // The position of a name is cast straight to the enum, so kAnswerMoveNames must keep the order
  // of AnswerMove's values.
  for (std::size_t m = 0; m < kAnswerMoveNames.size(); ++m) {
    if (name == QLatin1String(kAnswerMoveNames[m])) return static_cast<AnswerMove>(m);
  }
  return std::nullopt;
}

std::variant<ClientMessage, QString> ReadClientMessage(const QByteArray& text) {
  // Tested before parsing, so an oversized message costs no JSON work. Exactly 4096 bytes is still
  // accepted.
  if (text.size() > kLargestMessageBytes) return QString("message too large");
  QJsonParseError error{};
  const QJsonDocument document = QJsonDocument::fromJson(text, &error);
  if (error.error != QJsonParseError::NoError || !document.isObject()) return QString("not a JSON object");
  const QJsonObject o = document.object();
  // A missing version, or one sent as the string "2", gives -1 and is refused.
  if (o.value("v").toInt(-1) != kProtocolVersion) return QString("protocol version 2 only");
  // A type that is not a string reads as empty and ends at the last return.
  const QString type = o.value("type").toString();
  if (type == "create") return ReadCreate(o);
  if (type == "join") return ReadJoin(o);
  if (type == "rejoin") return ReadRejoin(o);
  if (type == "start") return ClientMessage{StartRequest{}};
  if (type == "answer") return ReadAnswer(o);
  return QString("unknown message type");
}

QByteArray Encode(const ClientMessage& message) {
  const QJsonObject o = std::visit(
      Overloaded{
          [](const CreateRequest& c) {
            QJsonObject r{{"type", "create"}, {"name", c.name}, {"strong", c.strong}, {"speed", c.speed}};
            // Zero must be left out: ReadCreate refuses a sent 0 but turns an absent field into 0.
            if (c.answerSeconds > 0) r.insert("answerSeconds", c.answerSeconds);
            return Optional(Optional(Optional(r, "code", c.code), "installId", c.installId), "member", c.member);
          },
          [](const JoinRequest& j) {
            const QJsonObject r{{"type", "join"}, {"code", j.code}, {"name", j.name}};
            return Optional(Optional(r, "installId", j.installId), "member", j.member);
          },
          [](const RejoinRequest& r) { return QJsonObject{{"type", "rejoin"}, {"code", r.code}, {"token", r.token}}; },
          [](const StartRequest&) { return QJsonObject{{"type", "start"}}; },
          [](const AnswerRequest& a) {
            // The serial is widened to 64 bits because a value such as 3000000000 does not fit an
            // int.
            const QJsonObject r{{"type", "answer"}, {"move", MoveName(a.move)}, {"serial", static_cast<qint64>(a.serial)}};
            return a.move == AnswerMove::Discard ? Optional(r, "tile", a.tile) : r;
          },
      },
      message);
  QJsonObject versioned = o;
  versioned.insert("v", kProtocolVersion);
  return QJsonDocument(versioned).toJson(QJsonDocument::Compact);
}

// The version and type are inserted last, so they replace fields of the same name that the caller
// passed.
QByteArray ServerMessage(const char* type, QJsonObject fields) {
  fields.insert("v", kProtocolVersion);
  fields.insert("type", QLatin1String(type));
  return QJsonDocument(fields).toJson(QJsonDocument::Compact);
}

QByteArray ErrorMessage(const QString& reason) { return ServerMessage("error", {{"reason", reason}}); }

// Accepts any type string and applies no size limit of its own; the caller must deal with types it
// does not know and with missing fields.
std::optional<QJsonObject> ReadServerMessage(const QByteArray& text) {
  QJsonParseError error{};
  const QJsonDocument document = QJsonDocument::fromJson(text, &error);
  if (error.error != QJsonParseError::NoError || !document.isObject()) return std::nullopt;
  QJsonObject o = document.object();
  if (o.value("v").toInt(-1) != kProtocolVersion || !o.value("type").isString()) return std::nullopt;
  return o;
}
