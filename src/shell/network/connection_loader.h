#pragma once
#include <iosfwd>

#include "shell/connection.h"

// Loads the network plugin (beside the executable, or from its installed folder) and makes a
// connection that is a child of parent; nullptr when the plugin is missing or does not load. The
// plugin is loaded at most once per process.
Connection* LoadConnection(QObject* parent, qint64 readBufferSize, ConnectionEvents events);

// The plugin at path (without its suffix), or nullptr and one warning line when it is missing or
// does not load.
ConnectionFactory* LoadNetworkPlugin(const QString& path, std::ostream& warnings);
