#pragma once
#include <QObject>
#include <QWebEngineView>

#include "shell/browser_pane.h"

class QWebEngineProfile;

// A page view that keeps nothing on disk, lets local pages read neither files nor the network,
// never opens a second window, and follows links to http and https only.
class WebPane final : public QWebEngineView, public BrowserPane {
 public:
  explicit WebPane(QWidget* parent);
  ~WebPane() override;
  void navigate(const QUrl& url) override;
  void setZoom(double factor) override;

 protected:
  QWebEngineView* createWindow(QWebEnginePage::WebWindowType type) override;

 private:
  QWebEngineProfile* profile_;
};

class WebPaneFactory final : public QObject, public BrowserPaneFactory {
  Q_OBJECT
  Q_PLUGIN_METADATA(IID BrowserPaneFactory_iid)
  Q_INTERFACES(BrowserPaneFactory)

 public:
  WebPaneFactory();
  BrowserPane* create(QWidget* parent, QWidget** widget) override;
};
