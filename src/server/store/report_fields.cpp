/*
 * Turns form fields into the store's records and refuses the whole form when one part is unusable.
 * Fields pass through BoundedField with their limits, and a report's total then goes through
 * ReadTotal.
 */
#include "server/store/report_fields.h"

#include <QRegularExpression>

std::optional<qint64> ReadTotal(const QString& text) {
  static const QRegularExpression kNumber("^-?[0-9]{1,10}$");
  if (!kNumber.match(text).hasMatch()) return std::nullopt;
  // Ten digits at most cannot overflow qint64, so the range check sees the true value: 1000000001
  // fits the pattern and is refused there.
  const qint64 total = text.toLongLong();
  if (total < -kLargestTotal || total > kLargestTotal) return std::nullopt;
  return total;
}

std::optional<Report> ReadReport(const FormFields& fields) {
  // Eleven is a minus sign plus ten digits, as in ReadTotal's pattern.
  const auto total = BoundedField(fields, "defen", 11);
  const auto installId = BoundedField(fields, "jiqima", kLongestInstallId);
  const auto name = BoundedField(fields, "xh", kLongestName);
  const auto number = BoundedField(fields, "zhucehao", kLongestMemberNumber);
  if (!total || !installId || !name || !number || installId->isEmpty()) return std::nullopt;
  const auto value = ReadTotal(*total);
  if (!value) return std::nullopt;
  return Report{*value, *installId, *name, *number};
}

std::optional<MemberDetails> ReadMemberDetails(const FormFields& fields) {
  const auto number = BoundedField(fields, "zhucehao", kLongestMemberNumber);
  const auto installId = BoundedField(fields, "jiqima", kLongestInstallId);
  const auto name = BoundedField(fields, "yonghuming", kLongestName);
  const auto address = BoundedField(fields, "dizhi", kLongestAddress);
  const auto phone = BoundedField(fields, "dianhua", kLongestPhone);
  if (!number || !installId || !name || !address || !phone) return std::nullopt;
  // A number of blanks trims to empty, which sign-up answers with the installation's own number or
  // a new one.
  return MemberDetails{number->trimmed(), *installId, *name, *address, *phone};
}
