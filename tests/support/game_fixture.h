#pragma once
#include <gtest/gtest.h>

#include <array>
#include <string_view>

#include "core/game.h"
#include "core/random.h"
#include "support/fake_host.h"
#include "support/scripted_random.h"

// A game on the virtual clock with seeded randomness and tile tables filled as after start-up, for
// tests that keep several games or build one outside a fixture.
struct SeededGame {
  explicit SeededGame(std::uint64_t seed) : random(seed), game(random, host) {
    host.attach(game);
    game.QuadPatterns = MakeQuadPatterns();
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
    game.QuadPatterns = MakeQuadPatterns();
    game.TileImagePath = MakeTileImagePaths();
  }
  // The four seats' hands, seat 0 first.
  void SetHands(const std::array<std::string_view, 4>& hands) {
    for (std::size_t seat = 0; seat < 4; ++seat) game.Hand[seat] = hands[seat];
  }
  ScriptedRandom random;
  FakeHost host;
  Game game;
};
