#include "core/table_state.h"

#include "core/numbers.h"

int MeldCount(const TableState& t, int seat) {
  return static_cast<int>(ValNum(t.MeldRow[static_cast<std::size_t>(seat)][kMeldCountCell]));
}

int KongCount(const TableState& t, int seat) {
  return static_cast<int>(ValNum(t.MeldRow[static_cast<std::size_t>(seat)][kKongCountCell]));
}

void SetMeldCount(TableState& t, int seat, int count) {
  t.MeldRow[static_cast<std::size_t>(seat)][kMeldCountCell] = StrNum(count);
}

void SetKongCount(TableState& t, int seat, int count) {
  t.MeldRow[static_cast<std::size_t>(seat)][kKongCountCell] = PlainNum(count);
}
