#include "shell/browser/pane_loader.h"

#include <unistd.h>

#include <QCoreApplication>
#include <QPluginLoader>

#include "shell/browser_pane.h"

namespace {
BrowserPaneFactory* Factory() {
  static BrowserPaneFactory* const factory = [] {
    // The engine's sandbox refuses to start as root; it must be switched off before it loads.
    if (::geteuid() == 0 && !qEnvironmentVariableIsSet("QTWEBENGINE_DISABLE_SANDBOX")) {
      qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
    }
    QPluginLoader loader(QCoreApplication::applicationDirPath() + QStringLiteral("/majiang_browser"));
    return qobject_cast<BrowserPaneFactory*>(loader.instance());
  }();
  return factory;
}
}  // namespace

BrowserPane* LoadBrowserPane(QWidget* parent, QWidget** widget) {
  BrowserPaneFactory* factory = Factory();
  return factory == nullptr ? nullptr : factory->create(parent, widget);
}
