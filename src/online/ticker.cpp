/*
 * Copies the notice text from the settings into the game.
 */
#include "online/ticker.h"

#include "core/game.h"

void SetBuiltInNotice(Game& g) { g.NoticeText = g.settings.noticeText; }
