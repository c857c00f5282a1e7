#pragma once
#include <string>

#include "view/chrome_form.h"
#include "view/control.h"

// Handlers of the window furniture.
void ChooseTab(Game& g, int tab);  // 0 table, 1 settings, 2 link-match, 3 puzzle
extern const ClickHandler TabClick[4];

void OnMinimizeButtonClicked(Game& g, int index);  // minimise
void OnSkinButtonClicked(Game& g, int index);      // skin
void OnCloseButtonClicked(Game& g, int index);     // close
extern const ClickHandler WindowButtonClick[3];
extern const MouseMoveHandler OnWindowButtonMouseMove[3];
void OnTitleMouseDown(Game& g, int index, double x, double y);

void OnOpacityChanged(Game& g);  // opacityBar
void OnSpeedChanged(Game& g);    // speedBar
void ApplyOpacity(Game& g, int value);
// Start-up: a saved opacity of at least 50 and below 255 goes on the bar.
void ApplySavedOpacity(Game& g, std::string_view savedLine);
bool PuzzlePanelShown(const Game& g);
