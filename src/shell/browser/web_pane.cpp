#include "shell/browser/web_pane.h"

#include <QLoggingCategory>
#include <QQuickWindow>
#include <QUrl>
#include <QWebEnginePage>
#include <QWebEngineProfile>
#include <QWebEngineSettings>

#include "shell/browser/navigation_policy.h"

namespace {
QLoggingCategory::CategoryFilter otherCategories = nullptr;

// The engine describes its set-up in some twenty lines when its first page is made, and in doing so
// reads the shared GL context without asking whether there is one: drawn without GL, the dump would
// crash the game. It is off whatever the logging rules say; the category's warnings still show.
void MuteEngineSetUpDump(QLoggingCategory* category) {
  if (otherCategories != nullptr) otherCategories(category);
  if (qstrcmp(category->categoryName(), "qt.webenginecontext") != 0) return;
  category->setEnabled(QtDebugMsg, false);
  category->setEnabled(QtInfoMsg, false);
}

void Restrict(QWebEngineSettings* s) {
  s->setAttribute(QWebEngineSettings::LocalContentCanAccessFileUrls, false);
  s->setAttribute(QWebEngineSettings::LocalContentCanAccessRemoteUrls, false);
  s->setAttribute(QWebEngineSettings::JavascriptCanOpenWindows, false);
  s->setAttribute(QWebEngineSettings::PluginsEnabled, false);
  s->setUnknownUrlSchemePolicy(QWebEngineSettings::DisallowUnknownUrlSchemes);
}

// Pages follow links to the web only; see FollowsNavigation.
class MemberPage final : public QWebEnginePage {
 public:
  MemberPage(QWebEngineProfile* profile, QObject* parent) : QWebEnginePage(profile, parent) {}

 protected:
  bool acceptNavigationRequest(const QUrl& url, NavigationType type, bool) override {
    return FollowsNavigation(url, type == NavigationTypeTyped);
  }
};
}  // namespace

// A profile without a storage name is off the record: no cookies, cache or history on disk.
WebPane::WebPane(QWidget* parent) : QWebEngineView(parent), profile_(new QWebEngineProfile(this)) {
  Restrict(profile_->settings());
  auto* page = new MemberPage(profile_, this);
  Restrict(page->settings());
  setPage(page);
  setContextMenuPolicy(Qt::NoContextMenu);
}

// The page must go before the profile it was made from.
WebPane::~WebPane() { delete page(); }

void WebPane::navigate(const QUrl& url) { setUrl(url); }

void WebPane::setZoom(double factor) { setZoomFactor(factor); }

QWebEngineView* WebPane::createWindow(QWebEnginePage::WebWindowType) { return nullptr; }

// The page is drawn by Qt Quick's software back end, and the engine, seeing it, draws without the
// GPU. Through OpenGL the page would be a texture: the window would need a GL context and would be
// made anew for it, a new X window placed afresh and black until drawn. A member page needs no GPU,
// and the window's plain drawing stays as it is. The engine still asks the platform about its GL,
// which on X loads the GL driver to answer (Mesa's software one, some 60 MB, where there is no
// GPU); X's GL is first set up when asked, so telling it now that there is none keeps it out. All is set before the engine and its first Qt Quick window exist, which
// is when this plugin loads.
WebPaneFactory::WebPaneFactory() {
  QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
  qputenv("QT_XCB_GL_INTEGRATION", "none");
  otherCategories = QLoggingCategory::installFilter(MuteEngineSetUpDump);
}

BrowserPane* WebPaneFactory::create(QWidget* parent, QWidget** widget) {
  auto* pane = new WebPane(parent);
  if (widget != nullptr) *widget = pane;
  return pane;
}
