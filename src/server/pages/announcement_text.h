#pragma once
#include <QString>
#include <optional>

inline constexpr qsizetype kLongestAnnouncement = 500;

// Why the game could not show this text as sent, or nothing when it can: it must fit the
// ticker's code page, hold no line breaks or controls, and not contain the reply's markers.
std::optional<QString> AnnouncementProblem(const QString& text);
