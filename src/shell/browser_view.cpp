#include "shell/browser_view.h"

#include <QPainter>

BrowserView::BrowserView(QWidget* parent) : QWidget(parent) {}

void BrowserView::showAddress(const std::string& address) {
  if (address == shown_) return;
  shown_ = address;
  loadPage(QString::fromStdString(address));
}

void BrowserView::loadPage(const QString& address) {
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
