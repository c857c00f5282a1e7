/*
 * Stores a hand's result for its installation, dropping a member number that another installation
 * registered or nobody did.
 */
#include "server/table_results.h"

void RecordTableHandResult(Store& store, const TableHandResult& r, qint64 nowMs) {
  if (r.installId.isEmpty()) return;
  QString number = r.memberNumber;
  if (const auto member = store.member(number); !member || member->installId != r.installId) number.clear();
  store.recordTableHand(r.installId, number, r.name, {r.code, r.hand, r.points, r.total, nowMs});
}
