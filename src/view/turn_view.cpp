#include "view/turn_view.h"

#include "core/game.h"

void ShowTurn(Game& g) {
  Form& f = g.form;
  for (int seat = 1; seat <= 3; ++seat) f.turnFrames[static_cast<std::size_t>(seat - 1)].Visible = g.SeatToAct == seat;
  f.ownTurnLabel.Visible = g.Prompt == PlayerPrompt::Discard || g.Prompt == PlayerPrompt::OwnTurnOffer;
}
