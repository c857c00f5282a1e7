/*
 * Turns the network plugin into connections: the first request locates and loads it, and the
 * factory it yields serves the later ones.
 */
#include "shell/network/connection_loader.h"

#include <QCoreApplication>
#include <iostream>

#include "shell/file_places.h"
#include "shell/plugin_loading.h"

ConnectionFactory* LoadNetworkPlugin(const QString& path, std::ostream& warnings) {
  return LoadPlugin<ConnectionFactory>(path, "network", "the ticker stays as it is", warnings);
}

Connection* LoadConnection(QObject* parent, qint64 readBufferSize, ConnectionEvents events) {
  // The initializer of a local static runs once, so a failed load is kept as nullptr and its
  // warning is not repeated.
  static ConnectionFactory* const factory = [] {
    const auto plugin = PluginFolder(QCoreApplication::applicationDirPath().toStdString()) / "majiang_network";
    return LoadNetworkPlugin(QString::fromStdString(plugin.string()), std::cerr);
  }();
  return factory == nullptr ? nullptr : factory->create(parent, readBufferSize, std::move(events));
}
