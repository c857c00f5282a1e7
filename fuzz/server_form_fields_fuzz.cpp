// Any body of a score report or a member form: the server reads it as bounded fields of valid,
// plain UTF-8, or refuses it. Fields the game can encode come back as they were once encoded
// as the game encodes them, and a report or member details read from them keep their bounds.
#include <QString>
#include <string>

#include "core/gbk.h"
#include "fuzz_targets.h"
#include "online/percent_encoding.h"
#include "server/http/form_fields.h"
#include "server/store/report_fields.h"
#include "text_checks.h"

namespace {
bool SurvivesGbk(const std::string& utf8) { return GbkToUtf8(Utf8ToGbk(utf8)) == utf8; }

// The body the game sends for these fields.
QByteArray GameEncoded(const FormFields& fields) {
  std::string body;
  for (const auto& [key, value] : fields) {
    if (!body.empty()) body += '&';
    body += PercentEncodeGbk(key) + "=" + PercentEncodeGbk(value.toStdString());
  }
  return QByteArray::fromStdString(body);
}

void CheckFields(const FormFields& fields, const QByteArray& body) {
  bool encodable = true;
  for (const auto& [key, value] : fields) {
    const std::string text = value.toStdString();
    FuzzCheck(IsValidUtf8(key), "a key is valid UTF-8", key);
    FuzzCheck(IsValidUtf8(text), "a value is valid UTF-8", text);
    FuzzCheck(!HasControlCharacter(text), "a value holds no control characters", text);
    FuzzCheck(value.size() <= body.size(), "a value is no longer than the body", text);
    encodable = encodable && SurvivesGbk(key);
  }
  FuzzCheck(fields.size() <= static_cast<std::size_t>(body.count('&') + 1), "one field at most per pair of the body");
  if (!encodable) return;
  const QByteArray encoded = GameEncoded(fields);
  const auto again = ParseFormFields(encoded);
  FuzzCheck(again && *again == fields, "fields encoded as the game does read back as they were", encoded.toStdString());
}

void CheckReport(const FormFields& fields) {
  const auto report = ReadReport(fields);
  if (!report) return;
  FuzzCheck(report->total >= -kLargestTotal && report->total <= kLargestTotal, "a report's total is one a game reaches",
            std::to_string(report->total));
  FuzzCheck(!report->installId.isEmpty() && report->installId.size() <= kLongestInstallId, "a report names its installation",
            report->installId.toStdString());
  FuzzCheck(report->name.size() <= kLongestName && report->memberNumber.size() <= kLongestMemberNumber,
            "a report's name and member number keep their bounds", report->name.toStdString());
}

void CheckMemberDetails(const FormFields& fields) {
  const auto details = ReadMemberDetails(fields);
  if (!details) return;
  FuzzCheck(details->number.size() <= kLongestMemberNumber && details->number == details->number.trimmed(),
            "a member number is bounded and trimmed", details->number.toStdString());
  FuzzCheck(details->installId.size() <= kLongestInstallId && details->name.size() <= kLongestName &&
                details->address.size() <= kLongestAddress && details->phone.size() <= kLongestPhone,
            "member details keep their bounds", details->name.toStdString());
}
}  // namespace

int FuzzServerFormFields(const std::uint8_t* data, std::size_t size) {
  const QByteArray body(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
  const auto fields = ParseFormFields(body);
  if (!fields) return 0;
  CheckFields(*fields, body);
  CheckReport(*fields);
  CheckMemberDetails(*fields);
  return 0;
}
