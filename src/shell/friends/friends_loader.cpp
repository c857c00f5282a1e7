/*
 * Builds the plugin's path from the executable's folder and passes it to the shared plugin loader.
 */
#include "shell/friends/friends_loader.h"

#include <QCoreApplication>
#include <iostream>

#include "shell/file_places.h"
#include "shell/friends_seat.h"
#include "shell/plugin_loading.h"

FriendsTableFactory* LoadFriendsPlugin(const QString& path, std::ostream& warnings) {
  return LoadPlugin<FriendsTableFactory>(path, "friends' table", "no table with friends can be reached", warnings);
}

FriendsTableFactory* FriendsTablePlugin() {
  // Initialised on the first call only, so a failed load is kept as nullptr and later calls
  // neither retry nor warn again.
  static FriendsTableFactory* const factory = [] {
    const auto plugin = PluginFolder(QCoreApplication::applicationDirPath().toStdString()) / "majiang_friends";
    return LoadFriendsPlugin(QString::fromStdString(plugin.string()), std::cerr);
  }();
  return factory;
}
