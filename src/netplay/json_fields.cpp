/*
 * Builds JSON text straight into byte arrays. JsonFields appends each value to one buffer,
 * values_, and notes its key, offset and length; object() and message() then sort the keys and
 * write the whole object, message() adding the type and protocol version. JsonArray appends its
 * items to a buffer of its own. The adding calls return *this, so they can be chained.
 */
#include "netplay/json_fields.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <algorithm>
#include <array>
#include <charconv>

#include "netplay/protocol.h"

namespace {
bool NeedsNoEscape(std::string_view s) {
  // Bytes from 0x80 up fail whether char is signed or not: signed they are negative and below
  // 0x20, unsigned they are above 0x7f.
  return std::all_of(s.begin(), s.end(), [](char c) { return c >= 0x20 && c < 0x7f && c != '"' && c != '\\'; });
}

// Tiles, hands and names of the program's own need no escape; anything else is written by
// QJsonDocument itself, so the two ways can never differ.
void AppendText(QByteArray& out, std::string_view latin1) {
  if (NeedsNoEscape(latin1)) {
    out.append('"').append(latin1.data(), static_cast<qsizetype>(latin1.size())).append('"');
    return;
  }
  const QString text = QString::fromLatin1(latin1.data(), static_cast<qsizetype>(latin1.size()));
  // QJsonDocument takes an array or object at the top, not a bare string. The text is wrapped in
  // an array, and the brackets are cut off again below: ["é"] becomes "é".
  const QByteArray array = QJsonDocument(QJsonArray{text}).toJson(QJsonDocument::Compact);
  out.append(array.constData() + 1, array.size() - 2);
}

void AppendNumber(QByteArray& out, qint64 value) {
  // The longest qint64 has 20 characters with its sign, so to_chars cannot run out of room.
  std::array<char, 24> digits{};
  const auto end = std::to_chars(digits.data(), digits.data() + digits.size(), value).ptr;
  out.append(digits.data(), end - digits.data());
}
}  // namespace

QByteArray JsonText(std::string_view latin1) {
  QByteArray out;
  AppendText(out, latin1);
  return out;
}

// Closes a value that the caller has just appended: it runs from the given offset to the end of
// values_. Offsets are kept rather than pointers because the buffer may move as it grows.
JsonFields& JsonFields::add(std::string_view key, qsizetype from) {
  Q_ASSERT(count_ < fields_.size());
  // With the table full, a debug build stops at the assertion and a release build leaves the field
  // out.
  if (count_ < fields_.size()) fields_[count_++] = {key, from, values_.size() - from};
  return *this;
}

JsonFields& JsonFields::number(std::string_view key, qint64 value) {
  const qsizetype from = values_.size();
  AppendNumber(values_, value);
  return add(key, from);
}

JsonFields& JsonFields::flag(std::string_view key, bool value) {
  const qsizetype from = values_.size();
  values_.append(value ? "true" : "false");
  return add(key, from);
}

JsonFields& JsonFields::text(std::string_view key, std::string_view latin1) {
  const qsizetype from = values_.size();
  AppendText(values_, latin1);
  return add(key, from);
}

JsonFields& JsonFields::json(std::string_view key, const QByteArray& json) {
  const qsizetype from = values_.size();
  // Goes in unchecked and unescaped, so it must already be one complete JSON value.
  values_.append(json);
  return add(key, from);
}

QByteArray JsonFields::object() const { return write({}); }

QByteArray JsonFields::message(const char* type) const {
  QByteArray typeAndVersion;
  AppendText(typeAndVersion, type);
  const qsizetype typeSize = typeAndVersion.size();
  AppendNumber(typeAndVersion, kProtocolVersion);
  // Taken only after both values are in, since an append may move the buffer. For type "deal" the
  // first 6 bytes are the quoted text and the rest is the version.
  const char* text = typeAndVersion.constData();
  return write({{"type", text, typeSize}, {"v", text + typeSize, typeAndVersion.size() - typeSize}});
}

// QJsonObject keeps its keys sorted; for ASCII keys that is the bytes' order.
QByteArray JsonFields::write(std::initializer_list<Piece> more) const {
  // The two extra places are for the type and version that message() adds.
  std::array<Piece, kMostFields + 2> pieces{};
  std::size_t count = 0;
  qsizetype size = 2;
  for (const Piece& p : more) pieces[count++] = p;
  for (std::size_t f = 0; f < count_; ++f) pieces[count++] = {fields_[f].key, values_.constData() + fields_[f].from, fields_[f].size};
  // A key added twice is written twice, in no fixed order.
  std::sort(pieces.begin(), pieces.begin() + static_cast<long>(count), [](const Piece& a, const Piece& b) { return a.key < b.key; });
  // The 4 covers two quotes, a colon and a comma. The first field has no comma, so {"v":3}
  // reserves 8 bytes and uses 7.
  for (std::size_t p = 0; p < count; ++p) size += static_cast<qsizetype>(pieces[p].key.size()) + pieces[p].size + 4;
  QByteArray out;
  out.reserve(size);
  out.append('{');
  for (std::size_t p = 0; p < count; ++p) {
    if (p > 0) out.append(',');
    out.append('"').append(pieces[p].key.data(), static_cast<qsizetype>(pieces[p].key.size())).append("\":");
    out.append(pieces[p].data, pieces[p].size);
  }
  out.append('}');
  return out;
}

JsonArray& JsonArray::number(qint64 value) {
  // The comma goes in before every item, the first included, so 1 and 2 leave ",1,2" in items_.
  AppendNumber(items_.append(','), value);
  return *this;
}

JsonArray& JsonArray::text(std::string_view latin1) {
  AppendText(items_.append(','), latin1);
  return *this;
}

JsonArray& JsonArray::json(const QByteArray& json) {
  items_.append(',').append(json);
  return *this;
}
