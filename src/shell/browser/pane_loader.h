#pragma once
#include <QWidget>
#include <iosfwd>

class BrowserPane;
class BrowserPaneFactory;
class QString;

// Loads the browser plugin (beside the executable, or from its installed folder) and makes a pane
// in parent; nullptr when the plugin is missing or does not load. The plugin is loaded at most once
// per process.
BrowserPane* LoadBrowserPane(QWidget* parent, QWidget** widget);

// The plugin at path (without its suffix), or nullptr and one warning line when it is missing or
// does not load.
BrowserPaneFactory* LoadBrowserPlugin(const QString& path, std::ostream& warnings);

// The web engine's sandbox refuses to start as root. Run as root, it is switched off before the
// engine makes its first page and one warning line says so; for anyone else it stays on.
void PrepareBrowserSandbox(bool runningAsRoot, std::ostream& warnings);
