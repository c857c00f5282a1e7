#include "core/table_state.h"

#include "core/numbers.h"

namespace {
// The count cells are read on every turn and hold " 1" or "1": digits and blanks are read
// directly, anything else the classic way.
int CellNumber(const MeldCell& cell) {
  int value = 0;
  for (char c : cell.view()) {
    if (c == ' ') continue;
    if (c < '0' || c > '9') return static_cast<int>(ParseLeadingNumber(cell));
    value = value * 10 + (c - '0');
  }
  return value;
}
}  // namespace

int MeldCount(const TableState& t, int seat) {
  return CellNumber(t.MeldRow[static_cast<std::size_t>(seat)][kMeldCountCell]);
}

int KongCount(const TableState& t, int seat) {
  return CellNumber(t.MeldRow[static_cast<std::size_t>(seat)][kKongCountCell]);
}

void SetMeldCount(TableState& t, int seat, int count) {
  t.MeldRow[static_cast<std::size_t>(seat)][kMeldCountCell] = FormatSignedNumber(count);
}

void SetKongCount(TableState& t, int seat, int count) {
  t.MeldRow[static_cast<std::size_t>(seat)][kKongCountCell] = FormatPlainNumber(count);
}

void RecordMeld(TableState& t, int seat, std::string_view tile) {
  const int melds = MeldCount(t, seat) + 1;
  SetMeldCount(t, seat, melds);
  if (melds >= 1 && melds <= 4) t.MeldRow[static_cast<std::size_t>(seat)][static_cast<std::size_t>(melds)] = tile;
}
