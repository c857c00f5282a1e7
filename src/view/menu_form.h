#pragma once
#include "view/control.h"
#include "view/form_registry.h"

// The window's menu: its button in the title strip, the list it opens (a right click on the table
// opens it too), the new game's question, and the pages of rules and keys and of the game itself.
struct MenuForm {
  Control menuButton;
  Control menuFrame;
  Control newGameItem, helpItem, aboutItem, quitItem;
  Control newGameQuestion, newGameYesButton, newGameNoButton;
  Control helpFrame, helpText, helpCloseButton;
  Control aboutFrame, aboutText, aboutCloseButton;

  void Init(FormRegistry& r);
};

// The rules and keys, as the help page shows them.
const char* HelpPageText();
