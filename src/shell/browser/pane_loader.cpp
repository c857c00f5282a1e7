#include "shell/browser/pane_loader.h"

#include <unistd.h>

#include <QCoreApplication>
#include <iostream>

#include "shell/browser_pane.h"
#include "shell/file_places.h"
#include "shell/plugin_loading.h"

namespace {
QtMessageHandler passOn = nullptr;

// The engine's library, as it loads, advises a GL context shared from the application's start. The
// page is drawn without GL (see WebPaneFactory), so the advice would only mislead.
void DropShareContextAdvice(QtMsgType type, const QMessageLogContext& context, const QString& message) {
  if (message.startsWith(QLatin1String("Qt WebEngine seems to be initialized from a plugin"))) return;
  passOn(type, context, message);
}

BrowserPaneFactory* Factory() {
  static BrowserPaneFactory* const factory = [] {
    const auto plugin = PluginFolder(QCoreApplication::applicationDirPath().toStdString()) / "majiang_browser";
    passOn = qInstallMessageHandler(DropShareContextAdvice);
    BrowserPaneFactory* loaded = LoadBrowserPlugin(QString::fromStdString(plugin.string()), std::cerr);
    qInstallMessageHandler(passOn);
    // The engine reads the switch when its first page is made, after the plugin has loaded.
    if (loaded != nullptr) PrepareBrowserSandbox(::geteuid() == 0, std::cerr);
    return loaded;
  }();
  return factory;
}
}  // namespace

BrowserPaneFactory* LoadBrowserPlugin(const QString& path, std::ostream& warnings) {
  return LoadPlugin<BrowserPaneFactory>(path, "browser", "the member page shows only its address", warnings);
}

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
