// The table's messages are written without QJsonDocument; a client may still compare or cache
// them as text, so every one must read byte for byte as QJsonDocument writes the same object.
#include <gtest/gtest.h>

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <string>

#include "core/table.h"
#include "netplay/json_fields.h"
#include "netplay/seat_broadcast.h"
#include "recorded_hands.h"

namespace {
// Parses the message and writes it again in compact form. QJsonObject keeps its keys sorted, so a
// message with its keys in another order comes back different. Text that does not parse comes back
// empty, so a broken message fails the comparison as well.
QByteArray AsQtWritesIt(const QByteArray& json) { return QJsonDocument::fromJson(json).toJson(QJsonDocument::Compact); }

TEST(JsonText, FieldsReadAsQtWritesThem) {
  // The initializer order in `expected` does not matter, because QJsonObject sorts: z, a, wallPos,
  // wall must come out as a, wall, wallPos, z. 9'007'199'254'740'993 is 2^53 + 1, which a double
  // cannot hold, so a detour through double would change its last digit.
  const struct {
    const char* name;
    QByteArray written;
    QJsonObject expected;
  } cases[] = {
      {"keys in order", JsonFields().number("z", 1).number("a", -2).number("wallPos", 3).number("wall", 4).object(),
       {{"z", 1}, {"a", -2}, {"wallPos", 3}, {"wall", 4}}},
      {"large numbers", JsonFields().number("n", 9'007'199'254'740'993LL).number("m", -4'000'000'000LL).object(),
       {{"n", 9'007'199'254'740'993LL}, {"m", -4'000'000'000LL}}},
      {"flags", JsonFields().flag("t", true).flag("f", false).object(), {{"t", true}, {"f", false}}},
      {"text to escape", JsonFields().text("q", "a\"b\\c\n\t\x01/").text("h", "11121314").object(),
       {{"q", "a\"b\\c\n\t\x01/"}, {"h", "11121314"}}},
      {"non-ASCII text", JsonFields().text("e", "caf\xe9").object(), {{"e", QString::fromLatin1("caf\xe9")}}},
      {"arrays and objects",
       JsonFields()
           .json("melds", JsonArray().json(JsonArray().text("15").number(3).close()).close())
           .json("none", JsonArray().close())
           .json("seat", JsonFields().number("kongs", 0).object())
           .object(),
       {{"melds", QJsonArray{QJsonArray{"15", 3}}}, {"none", QJsonArray{}}, {"seat", QJsonObject{{"kongs", 0}}}}},
      {"empty", JsonFields().object(), {}},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(c.written.toStdString(), QJsonDocument(c.expected).toJson(QJsonDocument::Compact).toStdString()) << c.name;
  }
}

TEST(JsonText, EveryTableMessageReadsAsQtWritesIt) {
  long checked = 0;
  // A failed ASSERT leaves this callback, not the test: the hands play on and that message is not
  // counted.
  PlayRecordedHands(20260614ULL, 40, [&](const Table& t, int seat, const QByteArray& message) {
    ASSERT_EQ(message.toStdString(), AsQtWritesIt(message).toStdString());
    const QByteArray snapshot = SnapshotMessage(t, seat, 1);
    ASSERT_EQ(snapshot.toStdString(), AsQtWritesIt(snapshot).toStdString());
    ++checked;
  });
  // Without this floor, a run that sent no messages would pass: 3,200 is twenty messages per seat
  // and hand.
  EXPECT_GT(checked, 4 * 40 * 20);
}
}  // namespace
