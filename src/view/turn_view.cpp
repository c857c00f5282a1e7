/*
 * Rewrites every turn marker from the table, so no earlier turn's frame lingers.
 */
#include "view/turn_view.h"

#include "view/form.h"

void ShowTurn(Form& f, const Table& t) {
  for (int seat = 1; seat <= 3; ++seat) f.turnFrames[static_cast<std::size_t>(seat - 1)].Visible = t.SeatToAct == seat;
  f.ownTurnLabel.Visible = PlayerMustDiscard(t);
}
