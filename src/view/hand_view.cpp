#include "view/hand_view.h"

#include "core/game.h"

void Timer1_Timer(Game&) {}
void MoPaiShuV(Game&) {}
