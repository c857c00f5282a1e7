#pragma once
#include <gtest/gtest.h>

#include <array>
#include <string_view>

#include "core/game.h"
#include "support/fake_host.h"
#include "support/scripted_random.h"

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
