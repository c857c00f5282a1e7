#pragma once
#include <QByteArray>
#include <QtGlobal>
#include <initializer_list>
#include <array>
#include <string_view>

// One JSON object written straight to compact text, byte for byte as QJsonDocument writes the
// same object (keys in order, no spaces), without a QJsonObject to build and take apart: a
// table sends hundreds of messages a hand. Keys are the program's own ASCII names.
class JsonFields {
 public:
  JsonFields() { values_.reserve(kUsualBytes); }

  JsonFields& number(std::string_view key, qint64 value);
  JsonFields& flag(std::string_view key, bool value);
  JsonFields& text(std::string_view key, std::string_view latin1);
  // `json` is already JSON text: an array or an object.
  JsonFields& json(std::string_view key, const QByteArray& json);

  QByteArray object() const;
  // A server message: the object with "v" and "type" added.
  QByteArray message(const char* type) const;

 private:
  static constexpr std::size_t kMostFields = 20;  // a snapshot has 15
  static constexpr qsizetype kUsualBytes = 192;
  struct Field {
    std::string_view key;
    qsizetype from;
    qsizetype size;
  };
  struct Piece {
    std::string_view key;
    const char* data;
    qsizetype size;
  };
  JsonFields& add(std::string_view key, qsizetype from);
  QByteArray write(std::initializer_list<Piece> more) const;

  QByteArray values_;  // every value's text, one after another
  std::array<Field, kMostFields> fields_{};
  std::size_t count_ = 0;
};

// JSON text of one string, quoted.
QByteArray JsonText(std::string_view latin1);

// A JSON array, its items added one by one.
class JsonArray {
 public:
  JsonArray& number(qint64 value);
  JsonArray& text(std::string_view latin1);
  JsonArray& json(const QByteArray& json);
  QByteArray close() const { return items_.isEmpty() ? QByteArray("[]") : "[" + items_.mid(1) + "]"; }

 private:
  QByteArray items_;  // each item after a comma
};

template <typename Values>
QByteArray JsonNumbers(const Values& values) {
  JsonArray a;
  for (const auto v : values) a.number(static_cast<qint64>(v));
  return a.close();
}
