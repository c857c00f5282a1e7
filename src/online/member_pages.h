/*
 * Forward-declares Game, since a reference parameter needs no full definition.
 */
#pragma once

class Game;

void ShowLocalPage(Game& g);
