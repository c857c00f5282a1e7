/*
 * Stores a finished hand under its installation id, and drops one that has none.
 */
#include "server/tables/table_results.h"

void RecordTableHandResult(Store& store, const TableHandResult& r, qint64 nowMs) {
  if (r.installId.isEmpty()) return;
  store.recordTableHand(r.installId, store.creditedMemberNumber(r.installId, r.memberNumber), r.name, {r.code, r.hand, r.points, r.total, nowMs});
}
