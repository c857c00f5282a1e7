/*
 * Splits an escaped form into pairs, undoes the escapes to raw GBK bytes, and converts those to
 * text. Splitting comes first, so an escaped "&" or "=" stays part of its key or value. One bad
 * pair refuses the whole form.
 */
#include "server/http/form_fields.h"

#include <algorithm>

#include "core/gbk.h"

namespace {
int HexValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  return -1;
}

// Visible ASCII may come unescaped from other clients; anything else must be escaped.
bool MayStandUnescaped(char c) {
  const auto u = static_cast<unsigned char>(c);
  return u > 0x20 && u < 0x7F;
}

std::optional<std::string> Unescape(const QByteArray& part) {
  std::string bytes;
  for (qsizetype i = 0; i < part.size(); ++i) {
    const char c = part[i];
    if (c == '+') {
      bytes += ' ';
    } else if (c == '%') {
      // Both digits must be present: "%41" has size 3 and passes at i = 0, "%4" has size 2 and is
      // refused.
      if (i + 2 >= part.size()) return std::nullopt;
      const int high = HexValue(part[i + 1]);
      const int low = HexValue(part[i + 2]);
      if (high < 0 || low < 0) return std::nullopt;
      bytes += static_cast<char>(high * 16 + low);
      i += 2;
    } else if (MayStandUnescaped(c)) {
      bytes += c;
    } else {
      return std::nullopt;
    }
  }
  return bytes;
}

// Bytes from 0x80 up pass, as they belong to multi-byte UTF-8 characters.
bool HasControl(const std::string& utf8) {
  return std::any_of(utf8.begin(), utf8.end(), [](char c) {
    const auto u = static_cast<unsigned char>(c);
    return u < 0x20 || u == 0x7F;
  });
}

// GBK bytes as text; nothing when they do not convert back to themselves.
std::optional<QString> DecodeGbk(const std::string& gbk) {
  std::string utf8 = GbkToUtf8(gbk);
  if (Utf8ToGbk(utf8) != gbk || HasControl(utf8)) return std::nullopt;
  return QString::fromStdString(utf8);
}
}  // namespace

std::optional<FormFields> ParseFormFields(const QByteArray& encoded) {
  FormFields fields;
  // Splitting an empty array gives one empty piece, which would add a field with an empty key.
  if (encoded.isEmpty()) return fields;
  for (const QByteArray& pair : encoded.split('&')) {
    // Only the first "=" separates, so "a=b=c" gives the value "b=c"; without one, the value is
    // empty.
    const qsizetype equals = pair.indexOf('=');
    const auto key = Unescape(equals < 0 ? pair : pair.left(equals));
    const auto raw = Unescape(equals < 0 ? QByteArray() : pair.mid(equals + 1));
    if (!key || !raw) return std::nullopt;
    const auto value = DecodeGbk(*raw);
    if (!value) return std::nullopt;
    // Unlike values, keys are not checked for round trip or control characters. emplace leaves an
    // earlier equal key in place.
    fields.emplace(QString::fromStdString(GbkToUtf8(*key)).trimmed().toStdString(), *value);
  }
  return fields;
}

std::optional<QString> BoundedField(const FormFields& fields, const std::string& key, qsizetype maxLength) {
  const auto found = fields.find(key);
  // A missing field reads as empty, so nullopt here means too long and nothing else.
  if (found == fields.end()) return QString();
  if (found->second.size() > maxLength) return std::nullopt;
  return found->second;
}
