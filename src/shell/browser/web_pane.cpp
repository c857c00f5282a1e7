#include "shell/browser/web_pane.h"

#include <QUrl>
#include <QWebEnginePage>
#include <QWebEngineProfile>
#include <QWebEngineSettings>

namespace {
void Restrict(QWebEngineSettings* s) {
  s->setAttribute(QWebEngineSettings::LocalContentCanAccessFileUrls, false);
  s->setAttribute(QWebEngineSettings::LocalContentCanAccessRemoteUrls, false);
  s->setAttribute(QWebEngineSettings::JavascriptCanOpenWindows, false);
  s->setAttribute(QWebEngineSettings::PluginsEnabled, false);
}
}  // namespace

// A profile without a storage name is off the record: no cookies, cache or history on disk.
WebPane::WebPane(QWidget* parent) : QWebEngineView(parent), profile_(new QWebEngineProfile(this)) {
  Restrict(profile_->settings());
  auto* page = new QWebEnginePage(profile_, this);
  Restrict(page->settings());
  setPage(page);
  setContextMenuPolicy(Qt::NoContextMenu);
}

// The page must go before the profile it was made from.
WebPane::~WebPane() { delete page(); }

void WebPane::navigate(const QString& url) { setUrl(QUrl(url, QUrl::TolerantMode)); }

QWebEngineView* WebPane::createWindow(QWebEnginePage::WebWindowType) { return nullptr; }

BrowserPane* WebPaneFactory::create(QWidget* parent, QWidget** widget) {
  auto* pane = new WebPane(parent);
  if (widget != nullptr) *widget = pane;
  return pane;
}
