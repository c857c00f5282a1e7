#pragma once
#include <iosfwd>

class FriendsTableFactory;
class QString;

// The friends' table plugin (beside the executable, or from its installed folder), loaded at most
// once per process; nullptr, with one warning line, when it is missing or does not load.
FriendsTableFactory* FriendsTablePlugin();

// The plugin at path (without its suffix), or nullptr and one warning line when it is missing or
// does not load.
FriendsTableFactory* LoadFriendsPlugin(const QString& path, std::ostream& warnings);
