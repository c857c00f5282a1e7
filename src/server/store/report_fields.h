#pragma once
#include <QString>
#include <optional>

#include "server/http/form_fields.h"
#include "server/store/store.h"

// Bounds on what a client may send. A total beyond kLargestTotal is no total a game reaches.
inline constexpr qint64 kLargestTotal = 1'000'000'000;
inline constexpr qsizetype kLongestInstallId = 64;
inline constexpr qsizetype kLongestName = 64;
inline constexpr qsizetype kLongestMemberNumber = 32;
inline constexpr qsizetype kLongestAddress = 200;
inline constexpr qsizetype kLongestPhone = 40;

// Nothing when a field is missing, too long or not a number where one belongs.
std::optional<Report> ReadReport(const FormFields& fields);
std::optional<MemberDetails> ReadMemberDetails(const FormFields& fields);
std::optional<qint64> ReadTotal(const QString& text);
