/*
 * Declares the start-up call that puts the settings' notice on the ticker.
 */
#pragma once

class Game;

void SetBuiltInNotice(Game& g);
