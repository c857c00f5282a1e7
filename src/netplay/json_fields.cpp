#include "netplay/json_fields.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <algorithm>

#include "netplay/protocol.h"

namespace {
bool NeedsNoEscape(std::string_view s) {
  return std::all_of(s.begin(), s.end(), [](char c) { return c >= 0x20 && c < 0x7f && c != '"' && c != '\\'; });
}
}  // namespace

// Tiles, hands and names of the program's own need no escape; anything else is written by
// QJsonDocument itself, so the two ways can never differ.
QByteArray JsonText(std::string_view latin1) {
  if (NeedsNoEscape(latin1)) return '"' + QByteArray(latin1.data(), static_cast<qsizetype>(latin1.size())) + '"';
  const QString text = QString::fromLatin1(latin1.data(), static_cast<qsizetype>(latin1.size()));
  const QByteArray array = QJsonDocument(QJsonArray{text}).toJson(QJsonDocument::Compact);
  return array.mid(1, array.size() - 2);
}

JsonFields& JsonFields::add(std::string_view key, qsizetype from) {
  fields_.push_back({key, from, values_.size() - from});
  return *this;
}

JsonFields& JsonFields::number(std::string_view key, qint64 value) {
  const qsizetype from = values_.size();
  values_.append(QByteArray::number(value));
  return add(key, from);
}

JsonFields& JsonFields::flag(std::string_view key, bool value) {
  const qsizetype from = values_.size();
  values_.append(value ? "true" : "false");
  return add(key, from);
}

JsonFields& JsonFields::text(std::string_view key, std::string_view latin1) { return json(key, JsonText(latin1)); }

JsonFields& JsonFields::json(std::string_view key, const QByteArray& json) {
  const qsizetype from = values_.size();
  values_.append(json);
  return add(key, from);
}

QByteArray JsonFields::object() const { return write({}); }

QByteArray JsonFields::message(const char* type) const {
  const QByteArray typeText = JsonText(type);
  const QByteArray version = QByteArray::number(kProtocolVersion);
  return write({{"type", typeText.constData(), typeText.size()}, {"v", version.constData(), version.size()}});
}

// QJsonObject keeps its keys sorted; for ASCII keys that is the bytes' order.
QByteArray JsonFields::write(std::initializer_list<Piece> more) const {
  std::vector<Piece> pieces(more);
  pieces.reserve(fields_.size() + more.size());
  for (const Field& f : fields_) pieces.push_back({f.key, values_.constData() + f.from, f.size});
  std::sort(pieces.begin(), pieces.end(), [](const Piece& a, const Piece& b) { return a.key < b.key; });
  QByteArray out;
  out.reserve(values_.size() + static_cast<qsizetype>(pieces.size()) * 16 + 2);
  out.append('{');
  for (const Piece& p : pieces) {
    if (out.size() > 1) out.append(',');
    out.append('"').append(p.key.data(), static_cast<qsizetype>(p.key.size())).append("\":").append(p.data, p.size);
  }
  out.append('}');
  return out;
}

JsonArray& JsonArray::number(qint64 value) {
  items_.append(',').append(QByteArray::number(value));
  return *this;
}

JsonArray& JsonArray::text(std::string_view latin1) { return json(JsonText(latin1)); }

JsonArray& JsonArray::json(const QByteArray& json) {
  items_.append(',').append(json);
  return *this;
}
