#include "shell/friends_link.h"

#include <gtest/gtest.h>

#include "game/friends_table.h"
#include "support/game_fixture.h"

namespace {
class FriendsLinkTest : public GameFixture {};

// A broken install, without the friends' table plugin: the panel's 开新桌 went on saying it was
// connecting, with nothing to connect through.
TEST_F(FriendsLinkTest, WithoutItsPluginThePanelSaysTheConnectionIsLost) {
  FriendsLink link(game, nullptr, []() -> FriendsTableFactory* { return nullptr; });
  OnFriendsButtonClicked(game);
  OnFriendsCreateClicked(game);
  ASSERT_TRUE(game.friends.connecting);
  link.open("127.0.0.1", 8080, FriendsRequest{});
  EXPECT_FALSE(game.friends.connecting);
  EXPECT_FALSE(game.friends.active);
  EXPECT_EQ(game.form.friendsStatus.Caption, "和服务器的连接断了。");
  EXPECT_TRUE(game.form.friendsCreateButton.Enabled) << "the player may try again";
}
}  // namespace
