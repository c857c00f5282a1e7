#pragma once
#include <QUrl>
#include <QWidget>
#include <QtPlugin>

// The embedded browser lives in a plugin that the shell loads the first time a page must be
// shown, so the main program never links the web engine.
class BrowserPane {
 public:
  virtual ~BrowserPane() = default;
  virtual void navigate(const QUrl& url) = 0;
  // The page is drawn this many times larger, with the table.
  virtual void setZoom(double factor) = 0;
};

class BrowserPaneFactory {
 public:
  virtual ~BrowserPaneFactory() = default;
  // The pane is a widget owned by parent; the returned pointer stays valid as long as it.
  virtual BrowserPane* create(QWidget* parent, QWidget** widget) = 0;
};

#define BrowserPaneFactory_iid "net.majiang-table.BrowserPaneFactory/1.2"
Q_DECLARE_INTERFACE(BrowserPaneFactory, BrowserPaneFactory_iid)
