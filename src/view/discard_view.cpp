#include "view/discard_view.h"

#include "core/game.h"

void ChuPaiV(Game&, std::string_view) {}
void Timer2_Timer(Game&) {}
