#pragma once

class Game;

void ShowZoomSetting(Game& g);
// The zoom the table is drawn at: the chosen step, or the largest that fits the screen.
int ShownZoomPercent(const Game& g);
// The screen's free area in pixels, when the window is first shown and when it moves to another
// screen; steps that would not fit are no longer offered.
void OnScreenRoomKnown(Game& g, int width, int height);
// Each click takes the next zoom step; the window follows at once and the step is remembered.
void ZoomButtonClick(Game& g, int index);
