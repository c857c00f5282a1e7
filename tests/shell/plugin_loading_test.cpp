#include <gtest/gtest.h>

#include <QString>
#include <algorithm>
#include <functional>
#include <sstream>

#include "shell/browser/pane_loader.h"
#include "shell/friends/friends_loader.h"
#include "shell/network/connection_loader.h"
#include "shell/sound/sound_loader.h"
#include "shell/sound_player.h"

namespace {
// Without its plugin the member page showed only its address, the game stayed silent or the
// ticker never changed, and nothing said why.
TEST(PluginLoadingTest, MissingPluginIsNamedInOneLine) {
  const std::pair<const char*, std::function<bool(const QString&, std::ostream&)>> cases[] = {
      {"/nonexistent/majiang_browser",
       [](const QString& path, std::ostream& w) { return LoadBrowserPlugin(path, w) != nullptr; }},
      {"/nonexistent/majiang_sound",
       [](const QString& path, std::ostream& w) { return LoadSoundPlugin(path, w) != nullptr; }},
      {"/nonexistent/majiang_network",
       [](const QString& path, std::ostream& w) { return LoadNetworkPlugin(path, w) != nullptr; }},
      {"/nonexistent/majiang_friends",
       [](const QString& path, std::ostream& w) { return LoadFriendsPlugin(path, w) != nullptr; }},
  };
  for (const auto& [path, load] : cases) {
    std::ostringstream warnings;
    EXPECT_FALSE(load(QString::fromLatin1(path), warnings)) << path;
    const std::string text = warnings.str();
    EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 1) << text;
    EXPECT_NE(text.find(path), std::string::npos) << text;
  }
}

// The game links no audio library; its sounds come from the plugin built beside it.
TEST(PluginLoadingTest, BuiltSoundPluginPlaysAGeneratedSound) {
  std::ostringstream warnings;
  SoundPlayerFactory* factory = LoadSoundPlugin(MAJIANG_DATA_DIR "/majiang_sound", warnings);
  ASSERT_NE(factory, nullptr) << warnings.str();
  QObject owner;
  SoundPlayer* player = factory->create(&owner);
  ASSERT_NE(player, nullptr);
  player->play(MAJIANG_DATA_DIR "/sound/11.wav");
  player->play(MAJIANG_DATA_DIR "/sound/11.wav");
  EXPECT_EQ(warnings.str(), "");
}
}  // namespace
