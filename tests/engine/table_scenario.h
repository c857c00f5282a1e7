/*
 * Lets a test lay out chosen hands and draws, play the hand to its end and read the four results
 * as one text, with ready-made player answers to hang on the host's pump.
 */
#pragma once
#include <array>
#include <initializer_list>
#include <string>

#include "game/game.h"
#include "game/controls.h"
#include "game/hand_pace.h"
#include "support/game_fixture.h"
#include "support/table_setup.h"

class TableScenario : public GameFixture {
 protected:
  // The leading :: reaches the free function; without it the name would find this member.
  void SetUpTable(std::array<const char*, 4> hands, std::initializer_list<const char*> draws, int startSeat) {
    ::SetUpTable(game, hands, draws, startSeat);
  }

  void Play() {
    PlayDealtHand(game);
    host.playHand();
  }

  // Seats 0 to 3 in order: "0 -1 1 0" means seat 2 won on seat 1's discard.
  std::string HandResult() const {
    const Form& f = game.form;
    return f.ownHandResult.Caption + " " + f.rightHandResult.Caption + " " + f.topHandResult.Caption + " " +
           f.leftHandResult.Caption;
  }
};

// Scripted answers of the human player, run on every pump.
inline void PassEveryOffer(Game& g) {
  if (g.form.passButton.Enabled) OnPassButtonClicked(g);
}

// Waits while a kong is on offer, because clicking a tile would answer it.
inline void DiscardFirstTileWhenDue(Game& g) {
  if (IsDueToDiscard(g.table.Hand[0].size()) && !g.form.kongButton.Enabled) OnHandTileClicked(g, 0);
}
