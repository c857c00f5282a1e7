/*
 * Shows one web page inside the member panel, or its address as text when the browser plugin gives
 * no pane. A new address or navigation count leads through loadPage, which makes the pane on first
 * use and then sends it the page; the zoom is kept for a pane still to come.
 */
#include "shell/browser_view.h"

#include <QPainter>
#include <QVBoxLayout>

#include "shell/browser/pane_loader.h"
#include "shell/browser_pane.h"

BrowserView::BrowserView(QWidget* parent) : QWidget(parent) {}

void BrowserView::showAddress(const std::string& address, int navigation) {
  if (address == shown_ && navigation == navigation_) return;
  shown_ = address;
  navigation_ = navigation;
  loadPage(address);
}

// The local page comes as a path; made into a file address by Qt, a "#", "?" or "%" in a folder
// name stays part of the path.
QUrl PageUrl(const std::string& address) {
  const QString text = QString::fromStdString(address);
  if (text.startsWith(u'/')) return QUrl::fromLocalFile(text);
  return QUrl(text, QUrl::TolerantMode);
}

void BrowserView::setZoom(double factor) {
  zoom_ = factor;
  if (pane_ != nullptr) pane_->setZoom(factor);
}

void BrowserView::loadPage(const std::string& address) {
  if (!paneTried_) {
    // Set before the attempt, so a plugin that does not load is tried once per view and later
    // addresses go straight to the placeholder text.
    paneTried_ = true;
    QWidget* widget = nullptr;
    pane_ = LoadBrowserPane(this, &widget);
    if (pane_ != nullptr) {
      auto* layout = new QVBoxLayout(this);
      layout->setContentsMargins(0, 0, 0, 0);
      layout->addWidget(widget);
    }
  }
  if (pane_ != nullptr) {
    pane_->setZoom(zoom_);
    pane_->navigate(PageUrl(address));
    return;
  }
  placeholderText_ = QString::fromStdString(address);
  update();
}

void BrowserView::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.fillRect(rect(), Qt::white);
  p.setPen(QColor(0x80, 0x80, 0x80));
  p.drawRect(rect().adjusted(0, 0, -1, -1));
  p.drawText(rect().adjusted(8, 8, -8, -8), Qt::AlignLeft | Qt::AlignTop | Qt::TextWrapAnywhere, placeholderText_);
}
