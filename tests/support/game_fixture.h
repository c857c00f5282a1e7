#pragma once
#include <gtest/gtest.h>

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
  ScriptedRandom random;
  FakeHost host;
  Game game;
};
