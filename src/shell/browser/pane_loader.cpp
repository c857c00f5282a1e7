#include "shell/browser/pane_loader.h"

#include <unistd.h>

#include <QCoreApplication>
#include <QPluginLoader>
#include <iostream>

#include "shell/browser_pane.h"

namespace {
BrowserPaneFactory* Factory() {
  static BrowserPaneFactory* const factory = [] {
    PrepareBrowserSandbox(::geteuid() == 0, std::cerr);
    QPluginLoader loader(QCoreApplication::applicationDirPath() + QStringLiteral("/majiang_browser"));
    return qobject_cast<BrowserPaneFactory*>(loader.instance());
  }();
  return factory;
}
}  // namespace

void PrepareBrowserSandbox(bool runningAsRoot, std::ostream& warnings) {
  if (!runningAsRoot) return;
  qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
  warnings << "majiang: running as root, so the member page's browser runs without its sandbox;"
              " run the game as a normal user to keep it\n";
}

BrowserPane* LoadBrowserPane(QWidget* parent, QWidget** widget) {
  BrowserPaneFactory* factory = Factory();
  return factory == nullptr ? nullptr : factory->create(parent, widget);
}
