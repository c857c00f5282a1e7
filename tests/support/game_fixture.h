#pragma once
#include <gtest/gtest.h>

#include <array>
#include <string_view>

#include "core/random.h"
#include "core/wall.h"
#include "engine/discards.h"
#include "engine/settle.h"
#include "game/advice.h"
#include "game/controls.h"
#include "game/game.h"
#include "game/hand_pace.h"
#include "engine/hand_driver.h"
#include "engine/person_moves.h"
#include "rules/kong_rules.h"
#include "view/settlement_view.h"
#include "support/fake_host.h"
#include "support/scripted_random.h"

// A game on the virtual clock with seeded randomness and tile tables filled as after start-up, for
// tests that keep several games or build one outside a fixture.
struct SeededGame {
  explicit SeededGame(std::uint64_t seed) : random(seed), game(random, host) {
    host.attach(game);
    game.TileImagePath = MakeTileImagePaths();
  }
  Pcg32Random random;
  FakeHost host;
  Game game;
};

// A game on the virtual clock with scripted randomness, tile tables filled as after start-up.
class GameFixture : public ::testing::Test {
 protected:
  GameFixture() : game(random, host) {
    host.attach(game);
    game.TileImagePath = MakeTileImagePaths();
  }
  // The four seats' hands, seat 0 first.
  void SetHands(const std::array<std::string_view, 4>& hands) {
    for (std::size_t seat = 0; seat < 4; ++seat) game.table.Hand[seat] = hands[seat];
  }
  ScriptedRandom random;
  FakeHost host;
  Game game;
};

// The table waits in `phase` with `offer`, drawn on the Form as the window draws it; an offer
// or a discard due is asked of the player, as a hand in play asks it.
inline void SetOffer(Game& g, HandPhase phase, Offer offer = {}) {
  StopHand(g.play);
  g.table.Phase = phase;
  g.table.Offered = offer;
  g.events.offerChanged(g.table);
  const Question q = PersonQuestion(g.table, 0);
  const bool asks = phase == HandPhase::ClaimOffer || phase == HandPhase::PlayerTurn;
  if (asks && (q.offer.any() || q.discard)) StartStep(g.play, [&g] { return AwaitPerson(g.play, 0); });
}

// Runs a step of a hand (`entry()` makes it) at the window's pace on the virtual clock, until it
// has ended or waits for the player.
template <typename Entry>
void RunStep(Game& g, FakeHost& host, Entry entry) {
  StartStep(g.play, entry);
  PaceHand(g);
  host.run(-1, [](const Game& game) { return game.play.run.wait != HandWait::Pause; });
}
