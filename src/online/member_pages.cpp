/*
 * Defines ShowLocalPage with an empty body, so Game stays untouched.
 */
#include "online/member_pages.h"

#include "core/game.h"

void ShowLocalPage(Game&) {}
