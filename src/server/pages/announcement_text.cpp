/*
 * Checks an announcement and returns the first problem found, or nullopt when the text passes.
 */
#include "server/pages/announcement_text.h"

#include <algorithm>

#include "core/gbk.h"

std::optional<QString> AnnouncementProblem(const QString& text) {
  if (text.trimmed().isEmpty()) return QString("the announcement is empty");
  // Counts UTF-16 units, surrounding spaces included, so a character outside the basic plane
  // counts as two.
  if (text.size() > kLongestAnnouncement) return QString("the announcement is longer than %1 characters").arg(kLongestAnnouncement);
  if (std::any_of(text.begin(), text.end(), [](QChar c) { return c.category() == QChar::Other_Control; })) {
    return QString("the announcement holds a line break or another control character");
  }
  if (text.contains("ggbegin") || text.contains("ggend")) {
    return QString("the game cuts its ticker text at \"ggbegin\" and \"ggend\"; leave them out");
  }
  const std::string utf8 = text.toStdString();
  // A character lost in GBK does not come back the same, so the round trip differs.
  if (GbkToUtf8(Utf8ToGbk(utf8)) != utf8) return QString("the announcement holds characters GBK cannot carry");
  return std::nullopt;
}
