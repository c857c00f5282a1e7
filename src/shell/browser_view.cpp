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
  loadPage(QString::fromStdString(address));
}

void BrowserView::loadPage(const QString& address) {
  if (!paneTried_) {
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
    pane_->navigate(address);
    return;
  }
  placeholderText_ = address;
  update();
}

void BrowserView::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.fillRect(rect(), Qt::white);
  p.setPen(QColor(0x80, 0x80, 0x80));
  p.drawRect(rect().adjusted(0, 0, -1, -1));
  p.drawText(rect().adjusted(8, 8, -8, -8), Qt::AlignLeft | Qt::AlignTop | Qt::TextWrapAnywhere, placeholderText_);
}
