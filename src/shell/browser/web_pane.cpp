#include "shell/browser/web_pane.h"

#include <QOpenGLContext>
#include <QUrl>
#include <QWebEnginePage>
#include <QWebEngineProfile>
#include <QWebEngineSettings>

#include "shell/browser/navigation_policy.h"

// Exported by Qt Gui; the public way to get this context is an application attribute that must be
// set before the application exists, and would cost every start-up a context the game never uses.
Q_GUI_EXPORT QOpenGLContext* qt_gl_global_share_context();
Q_GUI_EXPORT void qt_gl_set_global_share_context(QOpenGLContext* context);

namespace {
// The engine draws through a context shared with the window's and fails without one. A context
// that cannot be created is still set: the engine then says so and draws without the GPU. It lives
// as long as the process, as the engine does.
void ProvideShareContext() {
  if (qt_gl_global_share_context() != nullptr) return;
  auto* context = new QOpenGLContext;
  context->create();
  qt_gl_set_global_share_context(context);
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

BrowserPane* WebPaneFactory::create(QWidget* parent, QWidget** widget) {
  ProvideShareContext();
  auto* pane = new WebPane(parent);
  if (widget != nullptr) *widget = pane;
  return pane;
}
