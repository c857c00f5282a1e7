#pragma once
#include <QPluginLoader>
#include <iosfwd>

// One warning line naming the plugin's kind, its path, the reason and what the player goes without.
void WarnPluginMissing(const QString& path, const QString& reason, const char* kind, const char* without,
                       std::ostream& warnings);

// The plugin at path (without its suffix) as Interface, or nullptr and one warning line when it is
// missing, does not load or is not of that kind.
template <typename Interface>
Interface* LoadPlugin(const QString& path, const char* kind, const char* without, std::ostream& warnings) {
  QPluginLoader loader(path);
  auto* loaded = qobject_cast<Interface*>(loader.instance());
  if (loaded == nullptr) WarnPluginMissing(path, loader.errorString(), kind, without, warnings);
  return loaded;
}
