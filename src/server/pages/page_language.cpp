/*
 * Splits the header at its commas, weighs each range by its q value and keeps the heaviest that
 * starts with zh or en.
 */
#include "server/pages/page_language.h"

#include <QList>

namespace {
double Weight(const QByteArray& range) {
  const qsizetype q = range.indexOf(";q=");
  if (q < 0) return 1.0;
  bool ok = false;
  const double weight = range.mid(q + 3).trimmed().toDouble(&ok);
  return ok ? weight : 0.0;
}
}  // namespace

PageLanguage PickLanguage(const QByteArray& acceptLanguage) {
  PageLanguage best = PageLanguage::Chinese;
  double bestWeight = 0.0;
  for (const QByteArray& part : acceptLanguage.split(',')) {
    const QByteArray range = part.trimmed().toLower();
    const double weight = Weight(range);
    // A tie keeps the earlier range, and a range at q=0 or with an unreadable weight cannot win.
    if (weight <= bestWeight) continue;
    if (range.startsWith("zh")) {
      best = PageLanguage::Chinese;
      bestWeight = weight;
    } else if (range.startsWith("en")) {
      best = PageLanguage::English;
      bestWeight = weight;
    }
  }
  return best;
}
